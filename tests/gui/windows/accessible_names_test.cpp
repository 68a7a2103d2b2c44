// What a screen reader reads of every window of the menu: each control is named after the label
// that says what it holds, never after the frame around it, its value or its internal name, and
// never left without a name. And what the keyboard meets there: Tab goes round every enabled
// control and nothing else.

#include "windows_helpers.h"

#include "app/feature_forms.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "output/frm_video.h"
#include "output/stampante.h"
#include "payroll/central/tabelle_cu.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "prints/inventory/qvmastin.h"
#include "prints/staff/qvdistdi.h"
#include "returns/monthly/qvstdm10.h"
#include "returns/parametri_anno.h"
#include "shell/globali.h"
#include "shell/login.h"
#include "shell/menu.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"
#include "support/recording_printer.h"
#include "tools/sql_commands/qvcmdsql.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

// A text box of a window as the accessibility tree shows it.
struct NamedBox {
  QString control;  // the widget's object name: the form's name for the control
  QString name;
  QStringList frames;  // the titles of the frames around it, innermost first
};

// The text boxes under an accessible object; the text field of a combo box is the combo's own.
void collectBoxes(QAccessibleInterface* node, QStringList frames, std::vector<NamedBox>& boxes) {
  if (node == nullptr) return;
  const QAccessible::Role role = node->role();
  if (role == QAccessible::ComboBox) return;
  // A frame's title as it shows it: the name Qt gives a frame inside a frame is the outer one's.
  if (auto* frame = qobject_cast<QGroupBox*>(node->object())) frames.prepend(frame->title());
  if (role == QAccessible::EditableText) {
    QObject* object = node->object();
    boxes.push_back(
        {object != nullptr ? object->objectName() : QString(), node->text(QAccessible::Name), frames});
  }
  for (int i = 0; i < node->childCount(); ++i) collectBoxes(node->child(i), frames, boxes);
}

// Closes whatever modal window a window's opening brings up: a message with its default button, a
// dialog of the suite with its close box, once its text boxes are read.
class ModalCloser {
 public:
  ModalCloser() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages << box->text();
        QAbstractButton* button =
            box->defaultButton() != nullptr ? box->defaultButton() : box->buttons().first();
        button->click();
        return;
      }
      dialogs << modal->windowTitle();
      std::vector<NamedBox> found;
      collectBoxes(QAccessible::queryAccessibleInterface(modal), {}, found);
      for (NamedBox& box : found) boxes.emplace_back(modal->windowTitle(), std::move(box));
      modal->close();
    });
    timer_.start();
  }
  QStringList dialogs;
  QStringList messages;
  std::vector<std::pair<QString, NamedBox>> boxes;  // the dialog's title and its box

 private:
  QTimer timer_;
};

class AccessibleNamesTest : public ::testing::Test {
 protected:
  AccessibleNamesTest() : menu(prova.ambiente()) {}

  void SetUp() override {
    // The settings each window asks for on its first opening: the printer, the preview's folder,
    // the years' parameters, the documents' folders and word processor.
    guiwin::prepareSettingsAndLogin(prova, host);
    const QString cartella = prova.cartella();
    const QString condiviso = shell::File_Ini_Condiviso(prova.ambiente());
    for (const int anno : {2023, 2024}) {
      platform::ini::writeString(condiviso, returns::Sezione_Dm10(anno), returns::Chiave_Parametri,
                                 QStringLiteral("0001      000123    0002      000456"));
      platform::ini::writeString(condiviso, returns::Sezione_Dm10(anno), returns::Chiave_Path_Files,
                                 QStringLiteral("C:\\EXPORT\\"));
    }
    for (const char* chiave : {"Path_Img_Per", "Path_File_Per", "Path_Img_Bil", "Path_File_Bil"}) {
      const QString percorso = cartella + QLatin1Char('/') + QString::fromLatin1(chiave) + QLatin1Char('/');
      QDir().mkpath(percorso);
      platform::ini::writeString(condiviso, QStringLiteral("AMBIENTE"), QString::fromLatin1(chiave),
                                 percorso);
    }
    platform::ini::writeString(prova.localIni(), QStringLiteral("AMBIENTE"), QStringLiteral("Editor_Rtf"),
                               QStringLiteral("lowriter"));
    // The SIDI inventory export's header, without which its window asks for it first.
    platform::ini::writeStrings(condiviso, QStringLiteral("EXPORT INVENTARIO"),
                                {{QStringLiteral("Path_File_Export"), cartella + QStringLiteral("/sidi/")},
                                 {QStringLiteral("Cod_Scu_Ut"), QStringLiteral("0001")}});
    // The central-payroll parameters, without which the list window does not open.
    short esito = 0;
    payroll::cedolino_unico::Crea_Tabelle_Cedolino_Unico_Brondal(prova.ambiente(), esito);
    prova.ambiente().connessione().execute(
        QStringLiteral("INSERT INTO tb_sti_cu_par_brondal VALUES (1, '0022', 'RM', 'A1B2', 'C:\\', 'C:\\', "
                       "'DECRETO.RTF', ?)"),
        {QStringLiteral("  /  /    ") + QString(20, QLatin1Char('0')) + QStringLiteral("  /  /    ")});

    host.setMainWindow(&window);
    app::registerFeatureForms(menu);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
    guiwin::settle();
  }
  void TearDown() override { host.closeAllForms(); }

  template <class F>
  F& open() {
    auto form = std::make_unique<F>(prova.ambiente());
    F& f = *form;
    host.showForm(std::move(form));
    guiwin::settle();
    return f;
  }

  // The name a screen reader reads for the control.
  QString nameOf(const platform::Form& form, const platform::Control& control) const {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(host.viewOf(form)->widgetOf(control));
    return node == nullptr ? QStringLiteral("<none>") : node->text(QAccessible::Name);
  }

  gui::QtHost host{std::make_unique<support::RecordingPrinter>()};
  support::AmbienteProva prova{host};
  gui::MainWindow window;
  shell::Menu_Principale menu;
  ModalCloser modals;
};

TEST_F(AccessibleNamesTest, EveryTextBoxOfEveryWindowIsNamedAfterItsLabel) {
  std::set<QString> opened;
  std::set<std::pair<QString, QString>> seen;
  for (const shell::Voce_Menu& voce : shell::Tabella_Menu()) {
    if (voce.azione != shell::Azione_Voce::Form || !menu.Abilitata(voce)) continue;
    if (!seen.insert({voce.form.toUpper(), voce.modo}).second) continue;
    SCOPED_TRACE((voce.form + QLatin1Char(' ') + voce.modo).toStdString());
    menu.Esegui(voce);
    guiwin::settle();
    const std::vector<platform::Form*> forms = host.openForms();
    ASSERT_EQ(forms.size(), 1u) << "the window did not open; dialogs closed: "
                                << modals.dialogs.join(QStringLiteral(", ")).toStdString();
    platform::Form& form = *forms.front();
    opened.insert(voce.form.toUpper());
    gui::FormView* view = host.viewOf(form);
    ASSERT_NE(view, nullptr);

    std::vector<NamedBox> boxes;
    collectBoxes(QAccessible::queryAccessibleInterface(view), {}, boxes);
    // The tree shows every text box of the form.
    const auto declared =
        std::count_if(form.controls().begin(), form.controls().end(), [](const platform::Control* c) {
          return c->kind() == platform::ControlKind::TextBox || c->kind() == platform::ControlKind::DateBox;
        });
    EXPECT_EQ(std::ptrdiff_t(boxes.size()), declared);
    for (auto& [dialog, box] : modals.boxes) {
      box.control = dialog + QStringLiteral(" / ") + box.control;
      boxes.push_back(box);
    }
    modals.boxes.clear();
    for (const NamedBox& box : boxes) {
      SCOPED_TRACE((form.caption() + QStringLiteral(" / ") + box.control).toStdString());
      EXPECT_FALSE(box.name.trimmed().isEmpty()) << "a text box without a name";
      EXPECT_FALSE(box.frames.contains(box.name))
          << "a text box named after its frame \"" << box.name.toStdString() << "\"";
    }
    host.closeForm(form);
    guiwin::settle();
    ASSERT_TRUE(host.openForms().empty());
  }
  for (const QString& codice : menu.Form_Registrati())
    EXPECT_TRUE(opened.count(codice.toUpper()) == 1) << "no entry opened " << codice.toStdString();
}

// Each window of the menu in turn, once for each run mode, open alone.
template <class Step>
void forEachWindow(shell::Menu_Principale& menu, gui::QtHost& host, ModalCloser& modals, Step step) {
  std::set<std::pair<QString, QString>> seen;
  for (const shell::Voce_Menu& voce : shell::Tabella_Menu()) {
    if (voce.azione != shell::Azione_Voce::Form || !menu.Abilitata(voce)) continue;
    if (!seen.insert({voce.form.toUpper(), voce.modo}).second) continue;
    SCOPED_TRACE((voce.form + QLatin1Char(' ') + voce.modo).toStdString());
    menu.Esegui(voce);
    guiwin::settle();
    const std::vector<platform::Form*> forms = host.openForms();
    ASSERT_EQ(forms.size(), 1u);
    platform::Form& form = *forms.front();
    gui::FormView* view = host.viewOf(form);
    ASSERT_NE(view, nullptr);
    modals.messages.clear();
    SCOPED_TRACE(form.caption().toStdString());
    step(form, *view);
    host.closeForm(form);
    guiwin::settle();
    ASSERT_TRUE(host.openForms().empty());
  }
}

// The control a focused widget shows (a combo box's text field is the combo's); null for none.
const platform::Control* controlShownBy(const platform::Form& form, const gui::FormView& view,
                                        const QWidget* widget) {
  for (const platform::Control* control : form.controls()) {
    if (!control->canHoldFocus()) continue;
    const QWidget* shown = view.widgetOf(*control);
    if (shown != nullptr && (shown == widget || shown->isAncestorOf(widget))) return control;
  }
  return nullptr;
}

// Tab and Shift+Tab go round every enabled control of the window, each once, and stop nowhere
// else (not on the window): a box passed without typing in it keeps no one back. The model's Tab
// goes the same way.
TEST_F(AccessibleNamesTest, TabGoesRoundEveryEnabledControlOfEveryWindow) {
  forEachWindow(menu, host, modals, [this](platform::Form& form, gui::FormView& view) {
    // What the Tab key may stop on now: a window may take a field out of the round as another is
    // left (a cost without its sign).
    const auto tabStops = [&form] {
      std::vector<const platform::Control*> stops;
      for (const platform::Control* c : form.controls()) {
        if (!c->canHoldFocus() || !c->isAvailable() || !c->tabStop()) continue;
        // A group of options is one stop: its chosen option.
        if (const auto* option = dynamic_cast<const platform::OptionButton*>(c);
            option != nullptr && !option->isGroupTabStop())
          continue;
        stops.push_back(c);
      }
      return stops;
    };
    const std::vector<const platform::Control*> enabled = tabStops();
    ASSERT_FALSE(enabled.empty());
    for (const bool backwards : {false, true}) {
      SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
      const platform::Control* start = form.focused();
      ASSERT_NE(start, nullptr) << "nothing has the focus";
      // An option is left for the next stop; the round comes back to its group at its chosen one.
      if (const auto* option = dynamic_cast<const platform::OptionButton*>(start))
        for (const platform::OptionButton* other : option->group())
          if (other->isGroupTabStop()) start = other;
      std::vector<const platform::Control*> stops;
      QStringList strays;
      for (std::size_t i = 0; i < 2 * enabled.size() + 2; ++i) {
        // On a loaded machine the window system's answer to the key before may come after settle()
        // has returned: the focus is waited for (a window left with none still fails).
        const auto focusGiven = [] { return QApplication::focusWidget() != nullptr; };
        QTest::qWaitFor(focusGiven, 2000);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        guiwin::settle();
        QTest::qWaitFor(focusGiven, 2000);
        const platform::Control* at = controlShownBy(form, view, QApplication::focusWidget());
        if (at == nullptr) {
          const QWidget* stray = QApplication::focusWidget();
          strays << (stray != nullptr ? QString::fromLatin1(stray->metaObject()->className())
                                      : QStringLiteral("nothing"));
          continue;
        }
        EXPECT_EQ(form.focused(), at)
            << "the form has the focus on "
            << (form.focused() != nullptr ? form.focused()->displayName().toStdString() : "nothing")
            << ", the screen on " << at->displayName().toStdString();
        if (at == start) break;
        stops.push_back(at);
      }
      EXPECT_TRUE(strays.isEmpty()) << "Tab stops on " << strays.join(QStringLiteral(", ")).toStdString();
      QStringList missed;
      const std::vector<const platform::Control*> after = tabStops();
      for (const platform::Control* c : enabled)
        if (c != start && std::count(after.begin(), after.end(), c) == 1 &&
            std::count(stops.begin(), stops.end(), c) != 1)
          missed << c->displayName();
      EXPECT_TRUE(missed.isEmpty()) << "not reached once: "
                                    << missed.join(QStringLiteral(", ")).toStdString();
      QStringList taken;
      for (const platform::Control* c : stops) taken << c->displayName();
      EXPECT_EQ(form.focused(), start)
          << "the round did not come back: " << taken.join(QStringLiteral(", ")).toStdString();
      // The model's own Tab takes the same steps.
      if (!backwards && missed.isEmpty() && after == enabled) {
        for (const platform::Control* expected : stops) {
          ASSERT_TRUE(form.tab());
          ASSERT_EQ(form.focused(), expected)
              << "the model's Tab went to " << form.focused()->displayName().toStdString() << " instead of "
              << expected->displayName().toStdString();
        }
        ASSERT_TRUE(form.tab());
        guiwin::settle();
      }
    }
  });
}

// Every control a person can reach is read by a name that says what it holds or does.
TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowIsReadByWhatItHoldsOrDoes) {
  static const QRegularExpression drawnName(
      QStringLiteral("^(Check|Option|Command|Text|Combo|List|Label|Frame)\\d+$"));
  forEachWindow(menu, host, modals, [this](platform::Form& form, gui::FormView& view) {
    for (const platform::Control* control : form.controls()) {
      if (!control->canHoldFocus() || !control->visible()) continue;
      QWidget* widget = view.widgetOf(*control);
      ASSERT_NE(widget, nullptr);
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(node, nullptr);
      const QString name = node->text(QAccessible::Name).trimmed();
      SCOPED_TRACE((control->displayName() + QStringLiteral(" \"") + name + QLatin1Char('"')).toStdString());
      // A button or a box is read by its own caption, a field by what stands beside it.
      const QString caption = QString(control->caption()).remove(QLatin1Char('&')).trimmed();
      const bool ownCaption = (!caption.isEmpty() && name == caption) ||
                              (!control->label().isEmpty() && name == control->label().trimmed());
      EXPECT_FALSE(name.isEmpty()) << "no name";
      EXPECT_TRUE(ownCaption || name != control->name()) << "its internal name";
      EXPECT_FALSE(drawnName.match(name).hasMatch()) << "the name it was drawn with";
      if (control->kind() == platform::ControlKind::Button) {
        EXPECT_GE(std::count_if(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }), 2)
            << "a button named by a sign";
      }
      for (const platform::Control* frame = control->frame(); frame != nullptr && !ownCaption;
           frame = frame->frame())
        EXPECT_NE(name, frame->caption().trimmed()) << "its frame's caption";
      if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (!combo->currentText().trimmed().isEmpty()) {
          EXPECT_NE(name, combo->currentText().trimmed()) << "its value";
        }
        EXPECT_EQ(node->text(QAccessible::Value), combo->currentText());
      }
      if (control->kind() == platform::ControlKind::OptionButton) {
        EXPECT_EQ(node->role(), QAccessible::RadioButton);
      }
    }
  });
}

// The boxes of a window that a screen reader could not tell apart: two enabled ones read by one
// name, or one read by its frame's caption and a number. Empty when every box is told apart.
QStringList boxesNotToldApart(const platform::Form& form, const gui::FormView& view) {
  const auto nameOf = [&view](const platform::Control& control) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view.widgetOf(control));
    return node == nullptr ? QString() : node->text(QAccessible::Name).trimmed();
  };
  static const QRegularExpression number(QStringLiteral("^\\s+\\d+$"));
  std::map<QString, QStringList> byName;
  QStringList faults;
  for (const platform::Control* control : form.controls()) {
    const platform::ControlKind kind = control->kind();
    const bool box = kind == platform::ControlKind::TextBox || kind == platform::ControlKind::DateBox ||
                     kind == platform::ControlKind::ComboBox || kind == platform::ControlKind::ListBox;
    if (!box || !control->visible()) continue;
    const QString name = nameOf(*control);
    if (name.isEmpty()) faults << control->displayName() + QStringLiteral(" has no name");
    if (control->isAvailable()) byName[name] << control->displayName();
    for (const platform::Control* frame = control->frame(); frame != nullptr; frame = frame->frame()) {
      const QString caption = frame->caption().trimmed();
      if (!caption.isEmpty() && name.startsWith(caption) && number.match(name.mid(caption.size())).hasMatch())
        faults << control->displayName() + QStringLiteral(" named by its frame and a number \"") + name +
                      QLatin1Char('"');
    }
  }
  for (const auto& [name, controls] : byName)
    if (controls.size() > 1)
      faults << QLatin1Char('"') + name + QStringLiteral("\" for ") + controls.join(QStringLiteral(", "));
  return faults;
}

// No two enabled boxes of a window are read by one name, and none by its frame's caption and a
// number: a screen reader tells each box by what stands beside it, and by its row or column in a
// grid of boxes under one label.
TEST_F(AccessibleNamesTest, EveryBoxOfEveryWindowIsToldApartFromTheOthers) {
  forEachWindow(menu, host, modals, [](platform::Form& form, gui::FormView& view) {
    const QStringList faults = boxesNotToldApart(form, view);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
  });
}

// The preview's page is read by the window's name, and its buttons by their captions.
TEST_F(AccessibleNamesTest, ThePreviewsPageHasAName) {
  prints::staff::QVDISTDI& staff = open<prints::staff::QVDISTDI>();
  ASSERT_TRUE(staff.dstampa(1).click());
  ASSERT_TRUE(staff.CmdOk.click());
  guiwin::settle();
  auto* video = dynamic_cast<output::FrmVideo*>(host.openForms().back());
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(nameOf(*video, video->Testo_Video), video->caption());
  const QStringList faults = boxesNotToldApart(*video, *host.viewOf(*video));
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
}

// The letter a caption marks as its access key, upper case; null without one.
QChar accessLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
    ++i;
  }
  return {};
}

// A screen reader says each button's key ("Fine, Alt+F"): the form presses it itself, Qt does not,
// and the tree tells it all the same, while the key still presses the button.
TEST_F(AccessibleNamesTest, EveryButtonOfEveryWindowTellsItsAccessKey) {
  int told = 0;
  forEachWindow(menu, host, modals, [&told](platform::Form& form, gui::FormView& view) {
    for (const platform::Control* control : form.controls()) {
      const platform::ControlKind kind = control->kind();
      if (kind != platform::ControlKind::Button && kind != platform::ControlKind::CheckBox &&
          kind != platform::ControlKind::OptionButton)
        continue;
      const QChar letter = accessLetter(control->caption());
      if (letter.isNull()) continue;
      SCOPED_TRACE(control->displayName().toStdString());
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view.widgetOf(*control));
      ASSERT_NE(node, nullptr);
      QAccessibleActionInterface* actions = node->actionInterface();
      ASSERT_NE(actions, nullptr);
      const QString action = kind == platform::ControlKind::CheckBox
                                 ? QAccessibleActionInterface::toggleAction()
                                 : QAccessibleActionInterface::pressAction();
      const QString expected = QStringLiteral("Alt+") + letter;
      EXPECT_EQ(actions->keyBindingsForAction(action), QStringList{expected});
      EXPECT_EQ(node->text(QAccessible::Accelerator), expected);
      ++told;
    }
  });
  EXPECT_GT(told, 100);
}

// The SQL tool's file list, closed and showing nothing (its first item is blank), answers the arrows
// as every combo box does: the next or the previous file comes into the name box; Escape closes
// the window as its "Fine" does.
TEST_F(AccessibleNamesTest, TheSqlToolsFileListAnswersTheArrowsAndEscapeClosesIt) {
  const QString cartella =
      shell::Cartella_Nativa(prova.ambiente(), tools::sql_commands::QVCMDSQL::Path_Predefinito);
  QDir().mkpath(cartella);
  for (const char* nome : {"alfa.sql", "beta.sql"}) {
    QFile file(QDir(cartella).filePath(QString::fromLatin1(nome)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  auto owned = std::make_unique<tools::sql_commands::QVCMDSQL>(prova.ambiente(), QStringLiteral("0"));
  tools::sql_commands::QVCMDSQL& f = *owned;
  host.showForm(std::move(owned));
  guiwin::settle();
  ASSERT_TRUE(f.isLoaded());
  QWidget* lista = host.viewOf(f)->widgetOf(f.Lista_Cmd);
  ASSERT_TRUE(f.Lista_Cmd.focus());
  guiwin::settle();
  ASSERT_EQ(QApplication::focusWidget(), lista);
  QStringList shown;
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
    QTest::keyClick(QApplication::focusWidget(), key);
    guiwin::settle();
    shown << f.Nome_Testo.text();
  }
  EXPECT_EQ(shown,
            (QStringList{QStringLiteral("alfa.sql"), QStringLiteral("beta.sql"), QStringLiteral("alfa.sql")}))
      << "the list shows " << f.Lista_Cmd.text().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  guiwin::settle();
  EXPECT_FALSE(f.isLoaded());
}

// The SQL tool while no command file is chosen: its name box, left empty, disables "Varia il Testo"
// as Tab leaves it, and Tab goes on to "Ok"; with the settings unlocked Shift+Tab reaches them. Both
// rounds take every enabled control, one the other's reverse.
TEST_F(AccessibleNamesTest, TheSqlToolsTabAndShiftTabTakeEveryControlOneTheOthersReverse) {
  auto owned = std::make_unique<tools::sql_commands::QVCMDSQL>(prova.ambiente(), QStringLiteral("0"));
  tools::sql_commands::QVCMDSQL& f = *owned;
  host.showForm(std::move(owned));
  guiwin::settle();
  ASSERT_TRUE(f.isLoaded());
  ASSERT_TRUE(f.Mod_Par.isTicked()) << "the settings start unlocked on a first run";
  ASSERT_TRUE(f.Nome_Testo.text().isEmpty());
  gui::FormView& view = *host.viewOf(f);
  const auto round = [&](bool backwards) {
    EXPECT_TRUE(f.Nome_Testo.focus());
    guiwin::settle();
    QStringList stops;
    for (int i = 0; i < 40; ++i) {
      QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      guiwin::settle();
      const platform::Control* at = controlShownBy(f, view, QApplication::focusWidget());
      EXPECT_EQ(f.focused(), at);
      if (at == nullptr) {
        stops << QStringLiteral("<not a control>");
        break;
      }
      if (at == &f.Nome_Testo) break;
      stops << at->displayName();
    }
    if (backwards) std::reverse(stops.begin(), stops.end());
    stops.prepend(QStringLiteral("Nome_Testo"));
    return stops;
  };
  const QStringList forward = round(false);
  EXPECT_FALSE(f.Cmd_Edit.enabled());
  // Shift+Tab goes round the other way; each round starts from the name box.
  EXPECT_EQ(round(true), forward);
  for (const char* name :
       {"Cmd_Ok", "Path_File", "Path_Editor", "Est_File", "Cmd_Salva", "Lista_Cmd", "Mod_Par"})
    EXPECT_TRUE(forward.contains(QString::fromLatin1(name)))
        << name << " not in " << forward.join(' ').toStdString();
}

// The boxes whose labels stand beside them: the inventory's print date, the monthly returns' print
// or execution date (as the job names it) and the year of their past period.
TEST_F(AccessibleNamesTest, TheDateAndYearBoxesAreNamedAfterTheLabelsBesideThem) {
  prints::inventory::QVMASTIN& inventario = open<prints::inventory::QVMASTIN>();
  EXPECT_EQ(nameOf(inventario, inventario.Data_Stampa), QStringLiteral("Data Stampa"));
  host.closeForm(inventario);
  guiwin::settle();

  returns::monthly::QVSTDM10& denunce = open<returns::monthly::QVSTDM10>();
  ASSERT_TRUE(denunce.isLoaded());
  EXPECT_EQ(nameOf(denunce, denunce.Anno_Pre), QStringLiteral("Periodo precedente da rilevare, colonna 2"));
  ASSERT_TRUE(denunce.Tp_st(returns::monthly::Lavoro_Dma1).click());
  EXPECT_EQ(nameOf(denunce, denunce.Data_Stampa), QStringLiteral("Data di Stampa"));
  ASSERT_TRUE(denunce.Tp_st(returns::monthly::Lavoro_DM10).click());
  EXPECT_EQ(nameOf(denunce, denunce.Data_Stampa), QStringLiteral("Data Esecutività"));
}

// A sign for a label ("/" between the two years) names no box: the box is named after the field it
// follows. Boxes that share the label of their row are told apart by the heading of their column,
// else by their tool tips or their places.
TEST_F(AccessibleNamesTest, ASignNamesNoBoxAndBoxesSharingALabelTakeTheirColumnsHeading) {
  struct Expected {
    const char* form;
    const char* modo;
    std::vector<std::pair<const char*, const char*>> names;  // control, name
  };
  const std::vector<Expected> cases = {
      {"QVALSTAL", "E", {{"Anno_Sc2", "Anno Scol.: /"}}},
      {"QVBISTBI",
       "",
       {{"Anno(0)", "Anno: Origine"},
        {"Anno(1)", "Anno: Destinazione"},
        {"Liquidazione(0)", "Cod. Liquidazione Origine"},
        {"Liquidazione(1)", "Cod. Liquidazione Destinazione"},
        {"Nomina(0)", "Cod. Tipo Nomina Origine"},
        {"Nomina(1)", "Cod. Tipo Nomina Destinazione"}}},
      // Boxes under one label: the first keeps it, the others take their short tool tips, else
      // their place in the grid.
      {"QVOrTpOr",
       "",
       {{"Ora(1)", "Domenica"},
        {"Ora(8)", "Domenica, Uscita Primo Turno"},
        {"Ora(23)", "Lunedi, Uscita Secondo Turno"}}},
      {"QVSTGECU",
       "A",
       {{"R_Com(0)", "Codice"},
        {"R_Com(2)", "Codice, N.ro unità della colonna 1"},
        {"T_Sel(6)", "Descr. Compenso:"},
        {"T_Sel(12)", "Descr. Compenso:, colonna 7"}}},
      // Boxes with no label beside them: their tool tips, never their frame and a number.
      {"QVSTSTST",
       "",
       {{"Struttura_Sel", "Strut. Retrib.ve"}, {"Struttura_Se2", "Seconda struttura retributiva"}}},
      {"QVMASTMA", "", {{"Vis_Sel(0)", "Altri dati in stampa dalle aree 2 e 3"}}},
      {"QVBISTMA", "U", {{"Lb_Man", "Mandati scelti per la stampa, nell'ordine della scelta"}}},
      {"QVORGELB",
       "",
       {{"Lista_File", "File delle timbrature presenti nella cartella"},
        {"List_Cred", "Timbrature del dipendente nel periodo"}}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.form);
    const shell::Voce_Menu* entry = nullptr;
    for (const shell::Voce_Menu& voce : shell::Tabella_Menu())
      if (voce.form == QLatin1String(c.form) && voce.modo == QLatin1String(c.modo)) entry = &voce;
    ASSERT_NE(entry, nullptr);
    menu.Esegui(*entry);
    guiwin::settle();
    const std::vector<platform::Form*> forms = host.openForms();
    ASSERT_EQ(forms.size(), 1u);
    platform::Form& form = *forms.front();
    for (const auto& [control, expected] : c.names) {
      const platform::Control* found = nullptr;
      for (const platform::Control* each : form.controls())
        if (each->displayName() == QLatin1String(control)) found = each;
      ASSERT_NE(found, nullptr) << control;
      EXPECT_EQ(nameOf(form, *found), QString::fromUtf8(expected)) << control;
    }
    host.closeForm(form);
    guiwin::settle();
  }
}

}  // namespace
