/*
 * Builds one table of element styles, as a function-local static, on the first call to styles().
 * The constructor fills it in five groups: frame, identifier, outcome, settings and install. Each
 * group writes rectangles, radii and text sizes through scaled(), which multiplies them by scale_
 * and truncates. Colours, opacities and names are copied as given. Some styles derive from others:
 * restoreButtonCopy reads restoreButton_, set in the outcome group, and the Try Again, Ok and
 * Cancel buttons copy it, so the outcome group must run before the settings and install groups.
 */
#include "gui/toolkit/styles.h"

#include "core/texts.h"

namespace teralune::ostrelle {

namespace {

constexpr Color WHITE{255, 255, 255};
constexpr Color BLACK{0, 0, 0};
constexpr Color GREEN{95, 216, 0};
constexpr Color YELLOW{243, 206, 10};
constexpr Color RED{235, 46, 21};
constexpr Color VIOLET{98, 54, 255};

using State = ButtonWithStatesStyle::State;

// Scales in float and truncates toward zero: 421 at scale 1.5 gives 631, with 631.5 cut down.
std::uint64_t scaledLength(float scale, std::uint64_t length) {
    return static_cast<std::uint64_t>(scale * static_cast<float>(length));
}

}  // namespace

// Built on first use; C++ makes that initialisation thread-safe, and every later call returns the
// same table.
const Styles& Styles::styles() {
    static const Styles table;
    return table;
}

Styles::Styles() {
    fillFrameStyles();
    fillIdentifierStyles();
    fillOutcomeStyles();
    fillSettingsStyles();
    fillInstallStyles();
}

Style Styles::scaled(Style style) const {
    // Works on the copy through pointers to its five geometry fields; the text size is handled by
    // the TextStyle overload.
    for (auto* length : {&style.width, &style.height, &style.x, &style.y, &style.radius}) {
        *length = scaledLength(scale_, *length);
    }
    style.textStyle = scaled(style.textStyle);
    return style;
}

TextStyle Styles::scaled(TextStyle style) const {
    style.size = scaledLength(scale_, style.size);
    return style;
}

// Slices restoreButton_ to its Style part, dropping its per-state styles. Only the given
// rectangle's scaled width, height, x and y replace the copy's. Radius, colours, opacities, text
// and name stay the restore button's until callers overwrite them.
Style Styles::restoreButtonCopy(Style rectangle) const {
    Style copy = restoreButton_;
    rectangle = scaled(rectangle);
    copy.width = rectangle.width;
    copy.height = rectangle.height;
    copy.x = rectangle.x;
    copy.y = rectangle.y;
    return copy;
}

void Styles::fillFrameStyles() {
    // extractRectFromStyle flips other rectangles against this window height.
    window_ = scaled({.width = 350, .height = 421});
    logoLabel_ = scaled(
        {.width = 105, .height = 16, .x = 122, .y = 48, .name = L"TeraluneOstrelleLogoLabel_QX2"});
    settingsButton_ = scaled({.width = 24,
                              .height = 24,
                              .x = 142,
                              .y = 353,
                              .opacity = 0.5f,
                              .disabledOpacity = 0.12f,
                              .name = L"TeraluneOstrelleSettingsButton_QX2"});
    helpButton_ = scaled({.width = 24,
                          .height = 24,
                          .x = 182,
                          .y = 353,
                          .opacity = 0.5f,
                          .disabledOpacity = 0.12f,
                          .name = L"TeraluneOstrelleHelpButton_QX2"});
    closeButton_ = scaled({.width = 40,
                           .height = 40,
                           .x = 310,
                           .opacity = 0.5f,
                           .name = L"TeraluneOstrelleCloseButton_QX2"});
    minimizeButton_ = scaled({.width = 40,
                              .height = 40,
                              .x = 270,
                              .opacity = 0.5f,
                              .name = L"TeraluneOstrelleMinimizeButton_QX2"});
    // At scale 1, y 393 plus height 30 reaches 423, past the 421-high window. extractRectFromStyle
    // gets 421 - 423 = -2 and clamps it to 0.
    statusBarConfigured_ = scaled({.width = 355,
                                   .height = 30,
                                   .y = 393,
                                   .color = GREEN,
                                   .opacity = 0.15f,
                                   .textStyle = {.size = 12, .color = GREEN},
                                   .name = L"TeraluneStatusBarNotConfigured"});
    // Copies every field of the configured bar, then changes fill and text colour together, plus
    // the name.
    statusBarNotConfigured_ = statusBarConfigured_;
    statusBarNotConfigured_.color = statusBarNotConfigured_.textStyle.color = YELLOW;
    statusBarNotConfigured_.name = L"TeralunestatusBarNotConfigured";
}

void Styles::fillIdentifierStyles() {
    identifierDescriptionLabel_ =
        scaled({.width = 210,
                .height = 63,
                .x = 70,
                .y = 80,
                .textStyle = {.color = WHITE, .disabledOpacity = 0.25f},
                .name = L"TeraluneOstrelleIdentifierDescriptionLabel_QX2"});
    identifierMessageLabel_ = scaled({.width = 242,
                                      .height = 40,
                                      .x = 54,
                                      .y = 90,
                                      .textStyle = {.color = RED, .disabledOpacity = 0.25f},
                                      .name = L"TeraluneOstrelleIdentifierMessageLabel_QX2"});
    // Shared by both entry fields; the hint and disabled text are both drawn at this 0.1 disabled
    // opacity.
    const TextStyle editText{.color = WHITE, .disabledOpacity = 0.1f};
    resolverIdEdit_ = scaled({.width = 242,
                              .height = 40,
                              .x = 54,
                              .y = 167,
                              .radius = 20,
                              .color = WHITE,
                              .opacity = 0.1f,
                              .disabledOpacity = 0.02f,
                              .textStyle = editText,
                              .name = L"TeraluneOstrelleResolverIdEdit_QX2"});
    clientNameEdit_ = scaled({.width = 242,
                              .height = 40,
                              .x = 54,
                              .y = 225,
                              .radius = 20,
                              .color = WHITE,
                              .opacity = 0.1f,
                              .disabledOpacity = 0.02f,
                              .textStyle = editText,
                              .name = L"TeraluneOstrelleClientNameEdit_QX2"});
    // Key picture at x 66, 12 right of the fields' x 54, and y 179, 12 below the Resolver ID
    // field's 167. StyledTextEdit moves it into field coordinates.
    keyImage_ = scaled({.width = 16,
                        .height = 16,
                        .x = 66,
                        .y = 179,
                        .color = WHITE,
                        .opacity = 0.5f,
                        .disabledOpacity = 0.25f,
                        .name = L"TeraluneKeyImage"});
    // Only x is set; StyledTextEdit reads it to place the separator bar inside the field.
    textEditBar_ = scaled({.x = 89});

    const std::wstring configureName = L"TeraluneOstrelleConfigureButton_QX2";
    const Style configureRect{.width = 118, .height = 40, .x = 115, .y = 218, .radius = 20};
    // Disabled look: WHITE fill at 0.1 with WHITE text at 0.25.
    Style idle = configureRect;
    idle.color = WHITE;
    idle.opacity = 0.1f;
    idle.textStyle = {.color = WHITE, .opacity = 0.25f};
    // Enabled uses the same rectangle with GREEN fill and BLACK text; opacities keep their
    // defaults.
    Style enabled = configureRect;
    enabled.color = GREEN;
    enabled.textStyle = {.color = BLACK};
    // In progress starts from the disabled look, moves down to y 241 and gets a fully opaque GREEN
    // fill, keeping the idle text style.
    Style busy = idle;
    busy.y = 241;
    busy.color = GREEN;
    busy.opacity = 1.0f;
    configureButton_.states = {{State::DISABLED, scaled(idle)},
                               {State::ENABLED, scaled(enabled)},
                               {State::IN_PROGRESS, scaled(busy)}};
    // All three states carry the button's single name.
    for (auto& [state, style] : configureButton_.states) style.name = configureName;
    // Assigning through a Style reference sets only the base rectangle, at y 289, and leaves the
    // states map just filled untouched.
    static_cast<Style&>(configureButton_) = scaled(
        {.width = 118, .height = 40, .x = 115, .y = 289, .radius = 20, .name = configureName});
}

void Styles::fillOutcomeStyles() {
    const Style restore{.width = 196,
                        .height = 40,
                        .x = 76,
                        .y = 253,
                        .radius = 20,
                        .name = L"TeraluneOstrelleRestoreButton_QX2"};
    // The same VIOLET fill and WHITE text are used in every state; the base part gets the
    // rectangle without these colours.
    Style restoreState = restore;
    restoreState.color = VIOLET;
    restoreState.textStyle.color = WHITE;
    static_cast<Style&>(restoreButton_) = scaled(restore);
    for (auto state : {State::DISABLED, State::ENABLED, State::IN_PROGRESS}) {
        restoreButton_.states[state] = scaled(restoreState);
    }
    reconfigureButton_ = scaled({.width = 118,
                                 .height = 40,
                                 .x = 115,
                                 .y = 253,
                                 .radius = 20,
                                 .color = VIOLET,
                                 .textStyle = {.color = WHITE},
                                 .name = L"TeraluneOstrelleReconfigureButton_QX2"});
    // Try Again copies the restore look onto exactly the Reconfigure button's rectangle, then sets
    // VIOLET fill.
    tryAgainButton_ = restoreButtonCopy({.width = 118, .height = 40, .x = 115, .y = 253});
    tryAgainButton_.color = VIOLET;
    // Naming TextStyle selects the text overload of scaled, which scales only the size.
    tryAgainButton_.textStyle = scaled(TextStyle{.color = WHITE});

    // Success and failure pictures share one rectangle and differ only by name.
    const Style image{.width = 56, .height = 56, .x = 146, .y = 117};
    successImage_ = scaled(image);
    successImage_.name = L"TeraluneOstrelleSuccessImage_QX2";
    failureImage_ = scaled(image);
    failureImage_.name = L"TeraluneOstrelleFailureImage_QX2";
    successLabel_ = scaled({.width = 164,
                            .height = 40,
                            .x = 93,
                            .y = 179,
                            .textStyle = {.color = GREEN, .disabledOpacity = 0.25f},
                            .name = L"TeraluneOstrelleSuccessLabel_QX2"});
    // Only the failure label sets a text size here, 13, which is scaled.
    failureLabel_ = scaled({.width = 290,
                            .height = 60,
                            .x = 30,
                            .y = 179,
                            .textStyle = {.size = 13, .color = YELLOW},
                            .name = L"TeraluneOstrelleFailureLabel_QX2"});
}

void Styles::fillSettingsStyles() {
    preferencesLabel_ = scaled({.width = 130,
                                .height = 40,
                                .x = 119,
                                .y = 35,
                                .textStyle = {.size = 18, .color = WHITE},
                                .name = L"TeraluneOstrellePreferencesLabel_QX2"});
    versionLabel_ = scaled({.width = 130,
                            .height = 20,
                            .x = 119,
                            .y = 70,
                            .textStyle = {.size = 12, .color = WHITE},
                            .name = L"TeraluneOstrelleVersionLabel_QX2"});
    // Ok copies the restore look at 84 by 40, then takes VIOLET fill, WHITE text and its own name.
    okButton_ = restoreButtonCopy({.width = 84, .height = 40, .x = 132, .y = 321});
    okButton_.color = VIOLET;
    okButton_.textStyle = scaled(TextStyle{.color = WHITE});
    okButton_.name = L"TeraluneOstrelleOkButton_QX2";

    // Row text sits at 0.5 whether the row is enabled or disabled.
    const TextStyle rowText{.color = WHITE, .opacity = 0.5f, .disabledOpacity = 0.5f};
    static_cast<Style&>(statusLabel_) = scaled({.width = 285,
                                                .height = 42,
                                                .x = 31,
                                                .y = 157,
                                                .radius = 8,
                                                .color = WHITE,
                                                .opacity = 0.1f,
                                                .textStyle = rowText,
                                                .name = L"TeraluneOstrelleStatusLabel_QX2"});
    // Indents are scaled and truncated on their own: at scale 1.5, 16 and 22 give 24 and 33.
    statusLabel_.nameIndent = static_cast<std::int32_t>(scale_ * 16);
    statusLabel_.valueIndent = static_cast<std::int32_t>(scale_ * 22);
    // Each status text maps to its value colour: YELLOW for not configured and modified, GREEN for
    // configured.
    for (const auto& [value, color] : {std::pair{Texts::statusNotConfiguredText_, YELLOW},
                                       std::pair{Texts::statusConfiguredText_, GREEN},
                                       std::pair{Texts::statusModifiedText_, YELLOW}}) {
        statusLabel_.valueStyles[value] = scaled(TextStyle{.color = color});
    }

    auto& dropdown = preferedProtocolDropdown_;
    static_cast<Style&>(dropdown) =
        scaled({.width = 286,
                .height = 42,
                .x = 31,
                .y = 212,
                .radius = 8,
                .color = WHITE,
                .opacity = 0.1f,
                .disabledOpacity = 0.02f,
                .textStyle = rowText,
                .name = L"TeraluneOstrellePreferedProtocolDropdown_QX2"});
    dropdown.nameIndent = static_cast<std::int32_t>(scale_ * 16);
    // The dropdown's value starts further in than the status label's, 36 against 22 before
    // scaling.
    dropdown.valueIndent = static_cast<std::int32_t>(scale_ * 36);
    dropdown.valueTextStyle = scaled(TextStyle{.color = WHITE, .disabledOpacity = 0.5f});
    // The dropdown button gets only a size and opacities here, with no position.
    dropdown.buttonStyle = scaled({.width = 16,
                                   .height = 16,
                                   .opacity = 0.5f,
                                   .disabledOpacity = 0.12f,
                                   .name = L"TeraluneOstrellePreferedProtocolDropdownButton_QX2"});
}

void Styles::fillInstallStyles() {
    macSettingsImage_ = scaled({.width = 54,
                                .height = 54,
                                .x = 148,
                                .y = 83,
                                .name = L"TeraluneOstrelleMacSettingsImage"});
    profileInstallationLabel_ = scaled({.width = 196,
                                        .height = 21,
                                        .x = 78,
                                        .y = 153,
                                        .textStyle = {.color = WHITE},
                                        .name = L"TeraluneOstrelleProfileInstallationLabel"});
    installationInstructionLabel_ =
        scaled({.width = 196,
                .height = 36,
                .x = 78,
                .y = 182,
                .textStyle = {.size = 12, .color = WHITE, .opacity = 0.5f},
                .name = L"TeraluneOstrelleInstallationInstructionLabel"});
    installationInstructionImage_ =
        scaled({.width = 232,
                .height = 50,
                .x = 58,
                .y = 234,
                .name = L"TeraluneOstrelleInstallationInstructionImage"});
    installationProgressImage_ = scaled({.width = 24,
                                         .height = 24,
                                         .x = 163,
                                         .y = 302,
                                         .name = L"TeraluneOstrelleInstallationProgressImage"});
    // Cancel borrows the restore look at 51 by 21. Its disabled opacity is forced to 1, and its
    // text is WHITE at 0.5.
    cancelButton_ = restoreButtonCopy({.width = 51, .height = 21, .x = 150, .y = 344});
    cancelButton_.disabledOpacity = 1.0f;
    cancelButton_.textStyle = scaled(TextStyle{.color = WHITE, .opacity = 0.5f});
    cancelButton_.name = L"TeraluneOstrelleCancelButton";
}

}  // namespace teralune::ostrelle
