#pragma once

#include "gui/toolkit/style.h"

namespace teralune::ostrelle {

// The process-wide table of every screen element's style. Built by the first call of styles() and
// never changed afterwards; controls keep plain pointers into it.
class Styles {
public:
    static const Styles& styles();

    Styles(const Styles&) = delete;
    Styles& operator=(const Styles&) = delete;

    Style window_;
    Style logoLabel_;
    Style identifierDescriptionLabel_;
    Style resolverIdEdit_;
    Style clientNameEdit_;
    ButtonWithStatesStyle configureButton_;
    Style settingsButton_;
    Style helpButton_;
    Style closeButton_;
    Style minimizeButton_;
    Style identifierMessageLabel_;
    Style successImage_;
    Style successLabel_;
    ButtonWithStatesStyle restoreButton_;
    Style failureImage_;
    Style failureLabel_;
    Style tryAgainButton_;
    Style preferencesLabel_;
    LabelWithStatesStyle statusLabel_;
    DropdownStyle preferedProtocolDropdown_;
    Style okButton_;
    Style reconfigureButton_;
    Style macSettingsImage_;
    Style profileInstallationLabel_;
    Style installationInstructionLabel_;
    Style installationInstructionImage_;
    Style installationProgressImage_;
    Style cancelButton_;
    Style statusBarConfigured_;
    Style statusBarNotConfigured_;
    Style versionLabel_;
    Style keyImage_;
    Style textEditBar_;
    float scale_ = 1.0f;  // length factor

private:
    Styles();

    void fillFrameStyles();
    void fillIdentifierStyles();
    void fillOutcomeStyles();
    void fillSettingsStyles();
    void fillInstallStyles();

    Style scaled(Style style) const;
    TextStyle scaled(TextStyle style) const;
    // The base part of the restore button, label included, moved to another rectangle.
    Style restoreButtonCopy(Style rectangle) const;
};

}  // namespace teralune::ostrelle
