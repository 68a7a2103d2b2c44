// The suite by the keyboard alone, as a person who uses no mouse (and a screen reader) meets it: the
// window that asked for a preview has the keys again when the preview closes, each menu has a
// letter of its own, every button tells its key, and Tab never stops on a window's frame.
#include "e2e/flow.h"

#include <QHash>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace e2e::keyboard_flow {

namespace {

const QString kTextbooks = QStringLiteral("STAMPA CEDOLE LIBRARIE");
const QString kExitQuestion = QStringLiteral("Confermi l'Uscita dal programma?");

class KeyboardFlow : public FlowTest {
 protected:
  Screen screen() const override { return Screen{"Screen1366x768", 1366, 768, false}; }

  // The control that has the keyboard, or -1; the number of objects the tree marks focused in `count`.
  static int focusedNode(const Tree& t, int* count = nullptr) {
    int found = -1;
    int focused = 0;
    for (std::size_t i = 0; i < t.nodes().size(); ++i) {
      if (!t.nodes()[i].focused) continue;
      ++focused;
      found = int(i);
    }
    if (count != nullptr) *count = focused;
    return found;
  }

  // Tab until the control of this name in the window has the keyboard.
  void tabTo(const QString& window, const QString& name) {
    for (int i = 0; i < 40; ++i) {
      const Tree t = d().waitForWindow(window);
      const int at = focusedNode(t);
      if (at >= 0 && t.inside(at, t.window(window)) && t.nodes()[std::size_t(at)].name == name) return;
      d().key(QStringLiteral("Tab"));
    }
    FAIL() << "Tab does not reach \"" << name.toStdString() << "\" in \"" << window.toStdString() << "\"";
  }

  // Tab to the group of options that holds `option`, and the arrows until it is chosen.
  void chooseByKeys(const QString& window, const QStringList& group, const QString& option) {
    for (int i = 0; i < 40; ++i) {
      const Tree t = d().waitForWindow(window);
      const int at = focusedNode(t);
      if (at >= 0 && t.nodes()[std::size_t(at)].role == QLatin1String("radio button") &&
          group.contains(t.nodes()[std::size_t(at)].name))
        break;
      d().key(QStringLiteral("Tab"));
    }
    for (int i = 0; i <= group.size(); ++i) {
      const Tree t = d().waitForWindow(window);
      const int at = focusedNode(t);
      ASSERT_GE(at, 0);
      const Node& n = t.nodes()[std::size_t(at)];
      ASSERT_TRUE(group.contains(n.name)) << "the focus left the group for " << n.name.toStdString();
      // The arrows choose: the option with the focus is the chosen one.
      EXPECT_TRUE(n.checked) << n.name.toStdString();
      if (n.name == option) return;
      d().key(QStringLiteral("Down"));
      d().waitUntil(QStringLiteral("the next option focused"), [&](const Tree& now) {
        const int next = focusedNode(now);
        return next >= 0 && now.nodes()[std::size_t(next)].name != n.name;
      });
    }
    FAIL() << "the arrows do not reach \"" << option.toStdString() << "\"";
  }

  void logIn() {
    d().waitForWindow(kLogin);
    tabTo(kLogin, QStringLiteral("Utente"));
    const Tree t = d().tree();
    if (t.nodes()[std::size_t(focusedNode(t))].text != QLatin1String("ADMIN")) {
      d().key(QStringLiteral("ctrl+a"));
      d().type(QStringLiteral("ADMIN"));
    }
    tabTo(kLogin, QStringLiteral("Password"));
    d().type(kPassword);
    d().key(QStringLiteral("Return"));
    d().waitForWindowGone(kLogin);
  }

  // The push buttons of a window that are on the screen, by name, with their key binding.
  static QHash<QString, QString> keyBindings(const Tree& t, const QString& window) {
    QHash<QString, QString> keys;
    for (const int button : t.all(t.window(window), QStringLiteral("push button")))
      keys.insert(t.nodes()[std::size_t(button)].name, t.nodes()[std::size_t(button)].keyBinding);
    return keys;
  }
};

// The staff print and the textbook window open; the textbook vouchers to the preview, which Escape
// closes: the textbook window has the keys again (not the staff window, opened first), and Alt+F
// closes it and only it. On the way every button tells its key, Tab round the textbook window never
// leaves the focus on its frame, and Alt+U twice stays in the tools' menu, never at the exit's question.
TEST_F(KeyboardFlow, ThePreviewGivesTheKeysBackToTheWindowThatAskedAndEveryButtonTellsItsKey) {
  d().readKeyBindings(true);
  d().startSuite();
  // The administrator's password on a first start.
  d().waitForWindow(kPasswordDialog);
  tabTo(kPasswordDialog, QStringLiteral("Nuova password"));
  d().type(kPassword);
  tabTo(kPasswordDialog, QStringLiteral("Conferma nuova password"));
  d().type(kPassword);
  d().key(QStringLiteral("Return"));
  d().waitForWindowGone(kPasswordDialog);
  d().waitUntil(QStringLiteral("the main window"), [](const Tree& t) {
    for (const Node& n : t.nodes())
      if (n.role == QLatin1String("frame") && n.showing && n.name.startsWith(kMainTitle)) return true;
    return false;
  });

  // PERSONALE, "Stampe Parametriche da Personale"; the first print window asks for the printer.
  d().key(QStringLiteral("alt+p"));
  d().key(QStringLiteral("s"));
  logIn();
  d().waitForWindow(kPrinterChoice);
  d().key(QStringLiteral("Return"));
  d().waitForWindowGone(kPrinterChoice);
  Tree t = d().waitForWindow(kStaff);
  const QHash<QString, QString> staff = keyBindings(t, kStaff);
  EXPECT_EQ(staff.value(QStringLiteral("Parametri di Stampa")), QStringLiteral("Alt+P"));
  EXPECT_EQ(staff.value(QStringLiteral("MediaSoft")), QStringLiteral("Alt+M"));
  EXPECT_EQ(staff.value(QStringLiteral("Imposta")), QStringLiteral("Alt+I"));
  EXPECT_EQ(staff.value(QStringLiteral("OK")), QStringLiteral("Alt+O"));
  EXPECT_EQ(staff.value(QStringLiteral("Fine")), QStringLiteral("Alt+F"));
  EXPECT_EQ(staff.value(QStringLiteral("Servizi")), QString()) << "a button without a letter tells none";

  // Escape closes the staff print's dialogs as their cancel button, or their close box, does.
  for (const auto& [key, dialog] :
       {std::pair<QString, QString>{QStringLiteral("alt+p"), QStringLiteral("Lunghezza Campi in stampa")},
        std::pair<QString, QString>{QStringLiteral("alt+m"),
                                    QStringLiteral("Export Contratti su procedura TFR on line MediaSoft")}}) {
    d().key(key);
    d().waitForWindow(dialog);
    d().key(QStringLiteral("Escape"));
    d().waitForWindowGone(dialog);
    t = d().waitForWindow(kStaff);
    EXPECT_LT(t.messageBox(), 0) << t.labels(t.messageBox()).toStdString();
  }

  // ALUNNI, "Import Libri da AIE e Stampa Cedole Librarie".
  d().key(QStringLiteral("alt+a"));
  d().key(QStringLiteral("c"));
  t = d().waitForWindow(kTextbooks);
  const QHash<QString, QString> textbooks = keyBindings(t, kTextbooks);
  EXPECT_EQ(textbooks.value(QStringLiteral("Parametri")), QStringLiteral("Alt+P"));
  EXPECT_EQ(textbooks.value(QStringLiteral("OK")), QStringLiteral("Alt+O"));
  EXPECT_EQ(textbooks.value(QStringLiteral("Fine")), QStringLiteral("Alt+F"));
  int told = 0;
  for (const QString& key : staff) told += key.startsWith(QLatin1String("Alt+")) ? 1 : 0;
  for (const QString& key : textbooks) told += key.startsWith(QLatin1String("Alt+")) ? 1 : 0;
  EXPECT_GE(told, 8);

  // Round the window by Tab: one object focused at every step, a control, never the window's frame.
  for (int i = 0; i < 30; ++i) {
    d().key(QStringLiteral("Tab"));
    const Tree now = d().waitForWindow(kTextbooks);
    int focused = 0;
    const int at = focusedNode(now, &focused);
    ASSERT_GE(at, 0);
    QStringList marked;
    for (const Node& n : now.nodes())
      if (n.focused) marked << n.role + QStringLiteral(" \"") + n.name + QLatin1Char('"');
    EXPECT_EQ(focused, 1) << "step " << i << ": the tree marks focused "
                          << marked.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(isWindowRole(now.nodes()[std::size_t(at)].role))
        << "step " << i << ": the focus is on the window \""
        << now.nodes()[std::size_t(at)].name.toStdString() << "\"";
    EXPECT_TRUE(now.inside(at, now.window(kTextbooks))) << "step " << i;
  }

  // The vouchers to the screen.
  chooseByKeys(kTextbooks, {QStringLiteral("Stampa"), QStringLiteral("Video"), QStringLiteral("File")},
               QStringLiteral("Video"));
  d().key(QStringLiteral("alt+o"));
  d().waitForWindow(kPreview);
  d().waitUntil(QStringLiteral("the run of the preview ended"), [](const Tree& now) {
    const int tutto =
        now.find(now.window(kPreview), {QStringLiteral("push button")}, QStringLiteral("Stampa Tutto"));
    return tutto >= 0 && now.nodes()[std::size_t(tutto)].enabled;
  });
  t = d().tree();
  // The page is read by the window's name, not left unnamed.
  const std::vector<int> pages = t.all(t.window(kPreview), QStringLiteral("text"));
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(t.nodes()[std::size_t(pages.front())].name, kPreview);
  const QHash<QString, QString> preview = keyBindings(t, kPreview);
  EXPECT_EQ(preview.value(QStringLiteral("Fine")), QStringLiteral("Alt+F"));
  d().key(QStringLiteral("Escape"));
  d().waitForWindowGone(kPreview);

  // The window that asked has the keys.
  t = d().waitUntil(QStringLiteral("the keyboard in the textbook window"), [](const Tree& now) {
    const int at = focusedNode(now);
    return at >= 0 && now.window(kTextbooks) >= 0 && now.inside(at, now.window(kTextbooks));
  });
  EXPECT_LT(t.window(kPreview), 0);
  d().key(QStringLiteral("alt+f"));
  d().waitForWindowGone(kTextbooks);
  t = d().waitForWindow(kStaff);
  EXPECT_GE(t.window(kStaff), 0) << "Alt+F closed the staff window too";

  // Alt+U opens the tools; a second Alt+U keeps to them: the exit is Alt+S.
  d().key(QStringLiteral("alt+u"));
  d().waitUntil(QStringLiteral("the tools' menu open"), [](const Tree& now) {
    for (const Node& n : now.nodes())
      if (n.role == QLatin1String("menu item") && n.showing &&
          n.name == QLatin1String("Esecuzione comandi SQL"))
        return true;
    return false;
  });
  d().key(QStringLiteral("alt+u"));
  QThread::msleep(800);
  t = d().tree();
  EXPECT_LT(t.messageBox(), 0) << "a second Alt+U asked: "
                               << (t.messageBox() >= 0 ? t.labels(t.messageBox()).toStdString() : "");
  d().key(QStringLiteral("Escape"));
  d().key(QStringLiteral("Escape"));
  t = d().waitForWindow(kStaff);
  EXPECT_LT(t.messageBox(), 0);
  EXPECT_TRUE(d().suiteRunning());
}

}  // namespace

}  // namespace e2e::keyboard_flow
