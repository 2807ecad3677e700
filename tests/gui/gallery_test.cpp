/*
 * Renders each toolkit control in its states and saves PNG images into OSTRELLE_SCREENS_DIR, for
 * judging the look by eye rather than by asserting on pixels. renderStates builds a fresh Stage
 * for each state, lets a factory place the control on it, applies that state's set-up and hands
 * the result to save, which crops to the control plus an 8-point margin. initTestCase creates the
 * directory first. layouts places whole screens and saves them uncropped. everyPictureWasWritten
 * runs last, because QtTest runs slots in declaration order, and checks that the files exist and
 * are not empty.
 */
#include <QDir>
#include <QtTest>
#include <functional>

#include "core/iapplication.h"
#include "core/texts.h"
#include "gui/toolkit/conversions.h"
#include "gui/toolkit/styledbarlabel.h"
#include "gui/toolkit/styledbuttonwithprogress.h"
#include "gui/toolkit/styleddropdown.h"
#include "gui/toolkit/styledimagebutton.h"
#include "gui/toolkit/styledimageview.h"
#include "gui/toolkit/styledlabelwithstate.h"
#include "gui/toolkit/styledmultilinetextfield.h"
#include "gui/toolkit/styledroundedbutton.h"
#include "gui/toolkit/styledtextbutton.h"
#include "gui/toolkit/styledtextedit.h"
#include "gui/toolkit/styledtextfield.h"
#include "toolkittest.h"

namespace teralune::ostrelle::test {

namespace {

QString text(const std::wstring& line) {
    // Converts one wide string through transform and takes its only entry, for titles that are a
    // single line.
    return transform({line}).first();
}

// Saves the part of the stage around a control, so that it shows over the real background.
void save(Stage& stage, const QWidget& control, const QString& name) {
    // Grows the control's frame by 8 on each side, then clips it to the stage, so a control at an
    // edge, such as a bar at the bottom, asks for no pixels outside the stage.
    const QRect area = control.geometry().adjusted(-8, -8, 8, 8).intersected(stage.rect());
    const QString file = QDir(OSTRELLE_SCREENS_DIR).filePath(name + ".png");
    // Fails the slot and names the path when the image cannot be written.
    QVERIFY2(stage.grab(area).save(file), qPrintable(file));
}

void saveWhole(Stage& stage, const QString& name) {
    const QString file = QDir(OSTRELLE_SCREENS_DIR).filePath(name + ".png");
    QVERIFY2(stage.grab().save(file), qPrintable(file));
}

// One control on a fresh stage in each of its states: a state sets the control up.
template <typename Control>
void renderStates(const std::function<Control*(Stage&)>& make, const QString& name,
                  const QList<QPair<QString, std::function<void(Control&)>>>& states) {
    // A new Stage for each state keeps one state's set-up, such as hover or disabled, from
    // carrying into the next image.
    for (const auto& [state, setUp] : states) {
        Stage stage;
        // The factory allocates the control with the stage as its Qt parent, so the control is
        // deleted together with the stage at the end of each iteration.
        Control* control = make(stage);
        setUp(*control);
        // File names join the control name and the state, for example textfield_disabled.png.
        save(stage, *control, name + "_" + state);
    }
}

}  // namespace

class Gallery : public QObject {
    Q_OBJECT

private slots:
    // mkpath also succeeds when the directory already exists, so reruns overwrite earlier images.
    void initTestCase() { QVERIFY(QDir().mkpath(OSTRELLE_SCREENS_DIR)); }

    void textFields() {
        renderStates<StyledTextField>(
            [](Stage& stage) {
                auto* field = new StyledTextField(styles().preferencesLabel_, &stage);
                field->setTitle(text(Texts::preferencesLabelText_));
                return field;
            },
            "textfield",
            {{"enabled", [](StyledTextField&) {}},
             {"disabled", [](StyledTextField& f) { f.setControlEnabled(false); }}});
        // The failure state swaps in the verification error text to show a different block of
        // lines in the same field.
        renderStates<StyledMultilineTextField>(
            [](Stage& stage) {
                auto* field =
                    new StyledMultilineTextField(styles().identifierDescriptionLabel_, &stage);
                field->setLines(transform(Texts::resolverIdLabel_));
                return field;
            },
            "multiline",
            {{"enabled", [](StyledMultilineTextField&) {}},
             {"disabled", [](StyledMultilineTextField& f) { f.setControlEnabled(false); }},
             {"failure", [](StyledMultilineTextField& f) {
                  f.setLines(transform(Texts::verificationTestFailedErrorText_));
              }}});
    }

    void imageButtons() {
        const QList<QPair<QString, const Style*>> buttons = {
            {"settingsicon", &styles().settingsButton_},
            {"helpicon", &styles().helpButton_},
            {"winclose", &styles().closeButton_},
            {"winmin", &styles().minimizeButton_}};
        // The bindings are copied through init-captures because C++17 does not let a lambda
        // capture a structured binding directly.
        for (const auto& [picture, style] : buttons) {
            renderStates<StyledImageButton>(
                [&picture = picture, style = style](Stage& stage) {
                    auto* button = new StyledImageButton(*style, &stage);
                    button->setImage(namedImage(picture));
                    return button;
                },
                "imagebutton_" + picture,
                {{"normal", [](StyledImageButton&) {}},
                 {"hovered", [](StyledImageButton& b) { enter(&b); }},
                 {"disabled", [](StyledImageButton& b) { b.setControlEnabled(false); }}});
        }
    }

    void textButton() {
        renderStates<StyledTextButton>(
            [](Stage& stage) {
                auto* button = new StyledTextButton(styles().cancelButton_, &stage);
                button->setTitle(text(Texts::cancelButtonText_));
                return button;
            },
            "textbutton",
            {{"normal", [](StyledTextButton&) {}},
             {"hovered", [](StyledTextButton& b) { enter(&b); }}});
    }

    void roundedButtons() {
        renderStates<StyledRoundedButton>(
            [](Stage& stage) {
                auto* button = new StyledRoundedButton(styles().tryAgainButton_, &stage);
                button->setTitle(text(Texts::tryAgainButtonText_));
                return button;
            },
            "roundedbutton",
            {{"normal", [](StyledRoundedButton&) {}}, {"hovered", [](StyledRoundedButton& b) {
                                                           // A move rather than enter(), because a rounded
                                                           // button sets hover only on movement.
                                                           moveTo(&b, {59, 20});
                                                       }}});
    }

    void progressButtons() {
        const auto configure = [](Stage& stage) {
            auto* button = new StyledButtonWithProgress(styles().configureButton_, &stage);
            button->setTitle(text(Texts::configureButtonText_));
            return button;
        };
        // The configure button starts disabled, so the disabled state needs no set-up and each of
        // the other states must enable it.
        renderStates<StyledButtonWithProgress>(
            configure, "progressbutton_configure",
            {{"disabled", [](StyledButtonWithProgress&) {}},
             {"enabled", [](StyledButtonWithProgress& b) { b.setControlEnabled(true); }},
             {"hovered",
              [](StyledButtonWithProgress& b) {
                  b.setControlEnabled(true);
                  moveTo(&b, {59, 20});
              }},
             {"busy", [](StyledButtonWithProgress& b) {
                  b.setControlEnabled(true);
                  // The busy look is an enabled button with its title hidden.
                  b.setHiddenTitle(true);
              }}});
        renderStates<StyledButtonWithProgress>(
            [](Stage& stage) {
                auto* button = new StyledButtonWithProgress(styles().restoreButton_, &stage);
                button->setTitle(text(Texts::restoreButtonText_));
                // The restore button is enabled in the factory itself, since its only state is
                // enabled.
                button->setControlEnabled(true);
                return button;
            },
            "progressbutton_restore", {{"enabled", [](StyledButtonWithProgress&) {}}});
    }

    void barLabels() {
        const QList<QPair<QString, const Style*>> bars = {
            {"configured", &styles().statusBarConfigured_},
            {"notconfigured", &styles().statusBarNotConfigured_}};
        for (const auto& [state, style] : bars) {
            renderStates<StyledBarLabel>(
                [state = state, style = style](Stage& stage) {
                    // The text follows the style: the configured bar shows the configured status
                    // text, and any other bar shows the not-configured text.
                    const auto& value = state == "configured" ? Texts::statusConfiguredText_
                                                              : Texts::statusNotConfiguredText_;
                    return new StyledBarLabel(*style, text(value), &stage);
                },
                "barlabel_" + state,
                {{"enabled", [](StyledBarLabel&) {}},
                 {"disabled", [](StyledBarLabel& b) { b.setControlEnabled(false); }}});
        }
    }

    void statusLabel() {
        QList<QPair<QString, std::function<void(StyledLabelWithState&)>>> states;
        for (const auto& value : {std::string("Not Configured"), std::string("Configured"),
                                  std::string("Modified"), std::string("Unknown value")}) {
            // State names drop the spaces and lower the case, so Not Configured becomes
            // notconfigured.
            states.append({QString::fromStdString(value).remove(u' ').toLower(),
                           [value](StyledLabelWithState& l) { l.setValue(value); }});
        }
        renderStates<StyledLabelWithState>(
            [](Stage& stage) {
                auto* label = new StyledLabelWithState(styles().statusLabel_, &stage);
                label->setNameTitle(text(Texts::statusText_));
                // Unknown value is included in the list because the label ignores a value outside
                // it. Otherwise that state would show the first value instead.
                label->setValues({"Not Configured", "Configured", "Modified", "Unknown value"});
                return label;
            },
            "statuslabel", states);
    }

    void dropdown() {
        renderStates<StyledDropdown>(
            [](Stage& stage) {
                auto* dropdown = new StyledDropdown(styles().preferedProtocolDropdown_, &stage);
                dropdown->setNameTitle(text(Texts::preferencesLabelText_));
                // The managed state needs no set-up since it is the first value; native is one
                // step on.
                dropdown->setValues(Texts::preferredProtocolValues_);
                return dropdown;
            },
            "dropdown",
            {{"managed", [](StyledDropdown&) {}},
             {"native", [](StyledDropdown& d) { d.next(); }},
             {"disabled", [](StyledDropdown& d) { d.setControlEnabled(false); }}});
    }

    void textEdits() {
        const auto click = [](StyledTextEdit& e, qreal x) {
            // Press and release at the same point form one click, at mid-height of the field.
            press(&e, {x, 20});
            release(&e, {x, 20});
        };
        renderStates<StyledTextEdit>(
            [](Stage& stage) {
                auto* edit = new StyledTextEdit(styles().resolverIdEdit_, true, &stage);
                edit->setHint(text(Texts::resolverIdHint_));
                return edit;
            },
            "textedit_resolverid",
            {{"hint", [](StyledTextEdit&) {}},
             {"text", [](StyledTextEdit& e) { e.setText(QStringLiteral("abc-123"), true); }},
             {"editing",
              [click](StyledTextEdit& e) {
                  e.setText(QStringLiteral("abc-123"), true);
                  // x 230 lies near the right end of the 242-wide field, past the end of this
                  // short text.
                  click(e, 230);
              }},
             {"selected",
              [](StyledTextEdit& e) {
                  e.setText(QStringLiteral("abc-123"), true);
                  // Ctrl+A selects the whole text.
                  QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
              }},
             {"scrolled",
              [click](StyledTextEdit& e) {
                  // This text is 31 characters, under the 32-character limit that the text edit
                  // tests show, so no character is dropped.
                  e.setText(QStringLiteral("abcdefghijklmnopqrstuvwxyz-0123"), true);
                  click(e, 230);
              }},
             {"disabled", [](StyledTextEdit& e) {
                  e.setText(QStringLiteral("abc-123"), true);
                  e.setControlEnabled(false);
              }}});
        renderStates<StyledTextEdit>(
            [](Stage& stage) {
                auto* edit = new StyledTextEdit(styles().clientNameEdit_, false, &stage);
                edit->setHint(text(Texts::clientNameHint_));
                return edit;
            },
            "textedit_clientname",
            {{"hint", [](StyledTextEdit&) {}},
             {"text", [](StyledTextEdit& e) { e.setText(QStringLiteral("office-mac"), false); }}});
    }

    void pictures() {
        const QList<QPair<QString, const Style*>> pictures = {
            {"logo", &styles().logoLabel_},
            {"ostrellesuccess", &styles().successImage_},
            {"ostrelleerror", &styles().failureImage_},
            {"mac_settings", &styles().macSettingsImage_},
            {"install_image", &styles().installationInstructionImage_},
            {"progress", &styles().installationProgressImage_}};
        for (const auto& [picture, style] : pictures) {
            Stage stage;
            auto* view = new StyledImageView(*style, &stage);
            view->setImage(namedImage(picture));
            save(stage, *view, "image_" + picture);
        }
        // AppIcon has no style to place it on a stage, so the picture itself is saved.
        Stage stage;
        const QString file = QDir(OSTRELLE_SCREENS_DIR).filePath("image_AppIcon.png");
        QVERIFY(namedImage(QStringLiteral("AppIcon")).save(file));
    }

    // Controls of the entry and settings screens in their places, to judge the layout.
    void layouts() {
        Stage entry;
        // true adds the logo and the settings and help buttons to the title bar.
        addTitleBar(entry, true);
        auto* description =
            new StyledMultilineTextField(styles().identifierDescriptionLabel_, &entry);
        description->setLines(transform(Texts::resolverIdLabel_));
        auto* resolverId = new StyledTextEdit(styles().resolverIdEdit_, true, &entry);
        resolverId->setText(QStringLiteral("abc-123"), true);
        auto* clientName = new StyledTextEdit(styles().clientNameEdit_, false, &entry);
        clientName->setHint(text(Texts::clientNameHint_));
        auto* configure = new StyledButtonWithProgress(styles().configureButton_, &entry);
        configure->setTitle(text(Texts::configureButtonText_));
        configure->setControlEnabled(true);
        // The stage owns the bar as its Qt parent, so the pointer is not kept.
        new StyledBarLabel(styles().statusBarNotConfigured_, text(Texts::statusNotConfiguredText_),
                           &entry);
        saveWhole(entry, "layout_entry");

        Stage settings;
        // The settings screen gets only close and minimise.
        addTitleBar(settings, false);
        auto* title = new StyledTextField(styles().preferencesLabel_, &settings);
        title->setTitle(text(Texts::preferencesLabelText_));
        auto* version = new StyledTextField(styles().versionLabel_, &settings);
        version->setTitle("version " + QString::fromStdString(IApplication::VERSION));
        auto* status = new StyledLabelWithState(styles().statusLabel_, &settings);
        status->setNameTitle(text(Texts::statusText_));
        status->setValues({"Not Configured", "Configured", "Modified"});
        status->setValue("Configured");
        auto* protocol = new StyledDropdown(styles().preferedProtocolDropdown_, &settings);
        protocol->setNameTitle(text(Texts::preferencesLabelText_));
        protocol->setValues(Texts::preferredProtocolValues_);
        auto* ok = new StyledRoundedButton(styles().okButton_, &settings);
        ok->setTitle(text(Texts::okButtonText_));
        saveWhole(settings, "layout_settings");
    }

    void everyPictureWasWritten() {
        const QStringList files = QDir(OSTRELLE_SCREENS_DIR).entryList({"*.png"}, QDir::Files);
        // Spot-checks one whole-screen image and one state image by name.
        QVERIFY(files.contains("layout_entry.png"));
        QVERIFY(files.contains("textedit_resolverid_editing.png"));
        // Every PNG in the directory must be non-empty; a failure names the file.
        for (const QString& file : files) {
            QVERIFY2(QFileInfo(QDir(OSTRELLE_SCREENS_DIR).filePath(file)).size() > 0,
                     qPrintable(file));
        }
    }

private:
    // The logo and the title-bar buttons; the settings screen shows only close and minimise.
    static void addTitleBar(Stage& stage, bool full) {
        QList<QPair<QString, const Style*>> buttons = {{"winclose", &styles().closeButton_},
                                                       {"winmin", &styles().minimizeButton_}};
        if (full) {
            auto* logo = new StyledImageView(styles().logoLabel_, &stage);
            logo->setImage(namedImage(QStringLiteral("logo")));
            // The two extra buttons are appended after close and minimise.
            buttons +=
                {{"settingsicon", &styles().settingsButton_}, {"helpicon", &styles().helpButton_}};
        }
        for (const auto& [picture, style] : buttons) {
            // Each button is parented to the stage, which owns it.
            auto* button = new StyledImageButton(*style, &stage);
            button->setImage(namedImage(picture));
        }
    }
};

}  // namespace teralune::ostrelle::test

// QTEST_MAIN supplies main() and the application object and runs the slots in declaration order.
QTEST_MAIN(teralune::ostrelle::test::Gallery)
#include "gallery_test.moc"
