#include "platform/common/qt_print.h"
#include "support/sample_form.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using support::SampleForm;
using support::ScriptedHost;

class FormEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto form = std::make_unique<SampleForm>(host);
    f = form.get();
    host.showForm(std::move(form));
    f->log.clear();
  }

  ScriptedHost host;
  SampleForm* f = nullptr;
};

TEST_F(FormEventsTest, ShowingLoadsActivatesAndFocusesTheFirstField) {
  ScriptedHost other;
  auto form = std::make_unique<SampleForm>(other);
  SampleForm& shown = *form;
  other.showForm(std::move(form));
  EXPECT_EQ(shown.log, (QStringList{"Load", "Click:Tp_st(2)", "Activate", "GotFocus:Cod_In"}));
  EXPECT_TRUE(shown.isLoaded());
  EXPECT_EQ(shown.focused(), &shown.Cod_In);
  EXPECT_EQ(other.findOpenForm(QStringLiteral("qvprova")), &shown);
}

// Which events a code change or a person's action fires, as the suite's forms expect them.
TEST_F(FormEventsTest, EventsOfCodeAndPersonChanges) {
  struct Case {
    const char* what;
    std::function<void(SampleForm&)> action;
    QStringList expected;
  };
  const QStringList leaveCodIn = {"LostFocus:Cod_In"};
  const std::vector<Case> cases = {
      {"code changes a text", [](SampleForm& s) { s.Cod_In.setText("ROSSI"); }, {"Change:Cod_In"}},
      {"code sets the same text", [](SampleForm& s) { s.Cod_In.setText(""); }, {}},
      {"person replaces a text", [](SampleForm& s) { s.Cod_In.edit("rossi"); }, {"Change:Cod_In"}},
      {"person types keys",
       [](SampleForm& s) { s.Cod_In.type("ab"); },
       {"KeyPress:Cod_In:97", "Change:Cod_In", "KeyPress:Cod_In:98", "Change:Cod_In"}},
      {"person types a refused key", [](SampleForm& s) { s.Cod_In.type("|"); }, {"KeyPress:Cod_In:124"}},
      {"person types a key the code page lacks",
       [](SampleForm& s) { s.Cod_In.type(QString(QChar(0x0101))); },
       {"KeyPress:Cod_In:63", "Change:Cod_In"}},
      {"KeyDown", [](SampleForm& s) { s.Cod_In.pressKeyDown(117, 2); }, {"KeyDown:Cod_In:117:2"}},
      {"code ticks a check box", [](SampleForm& s) { s.Sospesi.setValue(1); }, {"Click:Sospesi"}},
      {"code sets a check box to its value", [](SampleForm& s) { s.Sospesi.setValue(0); }, {}},
      {"person clicks a check box",
       [](SampleForm& s) { s.Sospesi.click(); },
       {"LostFocus:Cod_In", "GotFocus:Sospesi", "Click:Sospesi"}},
      {"person ticks a ticked box",
       [](SampleForm& s) {
         s.Sospesi.setValue(1);
         s.Sospesi.tick();
       },
       {"Click:Sospesi"}},
      {"code switches an option on", [](SampleForm& s) { s.Tp_st(0).setValue(true); }, {"Click:Tp_st(0)"}},
      {"code switches on the option that is on", [](SampleForm& s) { s.Tp_st(2).setValue(true); }, {}},
      {"code switches an option off", [](SampleForm& s) { s.Tp_st(2).setValue(false); }, {}},
      {"person clicks the option that is on",
       [](SampleForm& s) { s.Tp_st(2).click(); },
       {"LostFocus:Cod_In", "GotFocus:Tp_st(2)", "Click:Tp_st(2)"}},
      {"code sets ListIndex", [](SampleForm& s) { s.Sesso_Sel.setListIndex(1); }, {"Click:Sesso_Sel"}},
      {"code sets the same ListIndex", [](SampleForm& s) { s.Sesso_Sel.setListIndex(-1); }, {}},
      {"person chooses an item",
       [](SampleForm& s) { s.Sesso_Sel.choose(2); },
       {"LostFocus:Cod_In", "GotFocus:Sesso_Sel", "Click:Sesso_Sel"}},
      {"person chooses the chosen item again",
       [](SampleForm& s) {
         s.Sesso_Sel.setListIndex(2);
         s.Sesso_Sel.choose(QStringLiteral("F"));
       },
       {"Click:Sesso_Sel", "LostFocus:Cod_In", "GotFocus:Sesso_Sel", "Click:Sesso_Sel"}},
      {"code selects in a multiple list",
       [](SampleForm& s) { s.Campi.setSelected(1, true); },
       {"Click:Campi"}},
      {"code adds and removes items", [](SampleForm& s) { s.Campi.removeItem(s.Campi.addItem("Età")); }, {}},
      {"person double-clicks an item",
       [](SampleForm& s) { s.Ordine.dblClickItem(0); },
       {"LostFocus:Cod_In", "GotFocus:Ordine", "Click:Ordine", "DblClick:Ordine"}},
      {"person types into an editable combo",
       [](SampleForm& s) { s.Scuola_Sel.type("x"); },
       {"LostFocus:Cod_In", "GotFocus:Scuola_Sel", "KeyPress:Scuola_Sel:120", "Change:Scuola_Sel"}},
      {"person edits a locked box",
       [](SampleForm& s) { s.Codice.edit("X"); },
       {"LostFocus:Cod_In", "GotFocus:Codice"}},
      {"code changes a locked box", [](SampleForm& s) { s.Codice.setText("B002"); }, {"Change:Codice"}},
      {"code changes a label", [](SampleForm& s) { s.Nome_Stampante.setCaption("HP su Ufficio"); }, {}},
      {"person clicks a label", [](SampleForm& s) { s.Nome_Stampante.click(); }, {"Click:Nome_Stampante"}},
      {"person clicks a button",
       [](SampleForm& s) { s.CmdOk.click(); },
       {"LostFocus:Cod_In", "GotFocus:CmdOk", "Click:CmdOk"}},
      {"Enter presses the default button where the focus is",
       [](SampleForm& s) { s.pressEnter(); },
       {"Click:CmdOk"}},
      {"Tab moves to the next field",
       [](SampleForm& s) { s.tab(); },
       {"LostFocus:Cod_In", "GotFocus:Da_Data"}},
      {"Tab passes by a field out of the tab order",
       [](SampleForm& s) {
         s.Da_Data.setTabStop(false);
         s.tab();
       },
       {"LostFocus:Cod_In", "GotFocus:Sesso_Sel"}},
      {"a click still reaches a field out of the tab order",
       [](SampleForm& s) {
         s.Da_Data.setTabStop(false);
         s.Da_Data.focus();
       },
       {"LostFocus:Cod_In", "GotFocus:Da_Data"}},
      {"Shift+Tab wraps to the last field",
       [](SampleForm& s) { s.tab(true); },
       {"LostFocus:Cod_In", "GotFocus:CmdExit"}},
      {"person clicks a disabled box",
       [](SampleForm& s) {
         s.Sospesi.setEnabled(false);
         s.Sospesi.click();
       },
       {}},
      {"person clicks an option of a disabled frame",
       [](SampleForm& s) {
         s.Frm_Tipo.setEnabled(false);
         s.Tp_st(0).click();
       },
       {}},
      {"person clicks an option of a hidden frame",
       [](SampleForm& s) {
         s.Frm_Sel.setVisible(false);
         s.Tp_st(0).click();
       },
       {}},
      {"Enter with the default button disabled",
       [](SampleForm& s) {
         s.CmdOk.setEnabled(false);
         s.pressEnter();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedHost caseHost;
    auto form = std::make_unique<SampleForm>(caseHost);
    SampleForm& s = *form;
    caseHost.showForm(std::move(form));
    s.log.clear();
    c.action(s);
    EXPECT_EQ(s.log, c.expected);
  }
}

TEST_F(FormEventsTest, KeyPressMayChangeOrRefuseEachKey) {
  EXPECT_FALSE(f->Cod_In.type("ro|ssi"));
  EXPECT_EQ(f->Cod_In.text(), "ROSSI");
  EXPECT_TRUE(f->Cod_In.typeKey(QChar(8)));
  EXPECT_EQ(f->Cod_In.text(), "ROSS");
}

TEST_F(FormEventsTest, MaxLengthLimitsThePersonNotTheCode) {
  EXPECT_FALSE(f->Cod_In.type(QString(21, QLatin1Char('a'))));
  EXPECT_EQ(f->Cod_In.text(), QString(20, QLatin1Char('A')));
  f->Cod_In.edit(QString(25, QLatin1Char('b')));
  EXPECT_EQ(f->Cod_In.text(), QString(20, QLatin1Char('b')));
  f->Cod_In.setText(QString(25, QLatin1Char('c')));
  EXPECT_EQ(f->Cod_In.text().size(), 25);
}

TEST_F(FormEventsTest, LockedTextRefusesThePersonOnly) {
  EXPECT_FALSE(f->Codice.edit("X"));
  EXPECT_FALSE(f->Codice.type("X"));
  EXPECT_EQ(f->Codice.text(), "A001");
  f->Codice.setText("B002");
  EXPECT_EQ(f->Codice.text(), "B002");
}

TEST_F(FormEventsTest, EnterBreaksLinesOnlyInAMultiLineBox) {
  EXPECT_TRUE(f->Note.type("a\rb"));
  EXPECT_EQ(f->Note.text(), "a\r\nb");
  EXPECT_TRUE(f->Note.typeKey(QChar(8)));
  EXPECT_TRUE(f->Note.typeKey(QChar(8)));
  EXPECT_EQ(f->Note.text(), "a");
  EXPECT_FALSE(f->Cod_In.typeKey(QChar(13)));
  EXPECT_EQ(f->Cod_In.text(), "");
}

TEST_F(FormEventsTest, SelectedTextIsReplacedByTyping) {
  f->Cod_In.setText("VERDI");
  f->Cod_In.onGotFocus = [this] { f->Cod_In.selectAll(); };
  f->Da_Data.focus();
  f->Cod_In.type("b");
  EXPECT_EQ(f->Cod_In.text(), "B");
  f->Cod_In.type("c");
  EXPECT_EQ(f->Cod_In.text(), "BC");
}

TEST_F(FormEventsTest, OptionButtonsOfAGroupExcludeEachOther) {
  EXPECT_TRUE(f->Tp_st(2).value());
  f->Sospesi.setValue(1);
  f->Tp_st(0).setValue(true);
  EXPECT_EQ((std::vector<bool>{f->Tp_st(0).value(), f->Tp_st(1).value(), f->Tp_st(2).value()}),
            (std::vector<bool>{true, false, false}));
  f->Tp_st(1).click();
  EXPECT_EQ((std::vector<bool>{f->Tp_st(0).value(), f->Tp_st(1).value(), f->Tp_st(2).value()}),
            (std::vector<bool>{false, true, false}));
  EXPECT_EQ(f->Sospesi.value(), 1);
}

TEST_F(FormEventsTest, CheckBoxValues) {
  f->Sospesi.setValue(2);
  EXPECT_FALSE(f->Sospesi.isTicked());
  f->Sospesi.click();
  EXPECT_EQ(f->Sospesi.value(), 1);
  f->Sospesi.click();
  EXPECT_EQ(f->Sospesi.value(), 0);
  try {
    f->Sospesi.setValue(3);
    FAIL() << "value 3 accepted";
  } catch (const platform::Errore& e) {
    EXPECT_EQ(e.numero(), platform::codici::ValoreProprietaNonValido);
  }
}

// A field whose LostFocus sends the focus back keeps it, and the person's action elsewhere does not happen.
TEST_F(FormEventsTest, LostFocusThatKeepsTheFocusStopsTheAction) {
  f->Da_Data.focus();
  // Typed in: its check may keep the focus.
  f->Da_Data.edit(QString());
  f->log.clear();
  f->Da_Data.onLostFocus = [this] {
    f->log << "LostFocus:Da_Data";
    f->Da_Data.setFocus();
  };
  EXPECT_FALSE(f->Sospesi.click());
  EXPECT_EQ(f->Sospesi.value(), 0);
  EXPECT_EQ(f->focused(), &f->Da_Data);
  EXPECT_EQ(f->log, (QStringList{"LostFocus:Da_Data", "GotFocus:Da_Data"}));
  EXPECT_FALSE(f->CmdOk.click());
  EXPECT_EQ(f->log.count("Click:CmdOk"), 0);
}

// A box whose LostFocus tidies its text, then refuses an empty one with a message and keeps the
// focus. Passed without typing in it (its text as the window proposed it), the tidying is done at
// once but the refusal waits: the person goes on unbothered, and the check speaks when the default
// button starts the job. A typed text is refused as the box is left.
TEST_F(FormEventsTest, ABoxPassedWithoutTypingIsCheckedWhenTheJobStarts) {
  const QString refusal = QStringLiteral("Indicare il codice");
  struct Case {
    const char* what;
    std::function<bool(SampleForm&)> act;  // from the untouched box
    bool done;                             // what act gives
    const char* then;                      // the control with the focus then
    int messages;                          // the refusals shown
    int clicks;                            // of CmdOk
    bool due;                              // the check still waits for the job
  };
  const std::vector<Case> cases = {
      {"Tab", [](SampleForm& s) { return s.tab(); }, true, "Da_Data", 0, 0, true},
      {"Shift+Tab", [](SampleForm& s) { return s.tab(true); }, true, "CmdExit", 0, 0, true},
      {"a click on a box", [](SampleForm& s) { return s.Sospesi.click(); }, true, "Sospesi", 0, 0, true},
      {"a click on the default button", [](SampleForm& s) { return s.CmdOk.click(); }, false, "Cod_In", 1, 0,
       true},
      {"Tab, then Enter", [](SampleForm& s) { return s.tab() && s.pressEnter(); }, false, "Cod_In", 1, 0,
       true},
      {"a click on a button that is not the default one",
       [](SampleForm& s) {
         s.CmdOk.setDefault(false);
         return s.CmdOk.click();
       },
       true, "CmdOk", 0, 1, true},
      {"Tab, a code the program puts there, then the default button",
       [](SampleForm& s) {
         s.tab();
         s.Cod_In.setText(QStringLiteral("ROSSI"));
         return s.CmdOk.click();
       },
       true, "CmdOk", 0, 1, false},
      {"Tab, with a text the program put there from elsewhere",
       [](SampleForm& s) {
         s.Da_Data.focus();
         s.Cod_In.setText(QStringLiteral(" "));
         s.Cod_In.focus();
         return s.tab();
       },
       true, "Da_Data", 0, 0, true},
      {"refused at the job start, then typed in",
       [](SampleForm& s) {
         s.CmdOk.click();
         s.Cod_In.type(QStringLiteral("rossi"));
         return s.CmdOk.click();
       },
       true, "CmdOk", 1, 1, false},
      {"typed and emptied: refused as it is left",
       [](SampleForm& s) {
         s.Cod_In.type(QStringLiteral("x"));
         s.Cod_In.typeKey(QChar(8));
         return s.tab();
       },
       false, "Cod_In", 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedHost caseHost;
    auto form = std::make_unique<SampleForm>(caseHost);
    SampleForm& s = *form;
    // What the window proposes, before the box has the focus.
    s.Cod_In.setText(QStringLiteral("   "));
    caseHost.showForm(std::move(form));
    s.Cod_In.onLostFocus = [&s, &caseHost, refusal] {
      s.log << "Check:Cod_In";
      s.Cod_In.setText(s.Cod_In.text().trimmed());
      if (!s.Cod_In.text().isEmpty()) return;
      caseHost.messageBox(refusal);
      s.Cod_In.setFocus();
    };
    ASSERT_EQ(s.focused(), &s.Cod_In);
    EXPECT_TRUE(s.Cod_In.isProposed());
    for (int i = 0; i < c.messages; ++i) caseHost.answerMessage(platform::mb::Ok, refusal);
    s.log.clear();
    EXPECT_EQ(c.act(s), c.done);
    ASSERT_NE(s.focused(), nullptr);
    EXPECT_EQ(s.focused()->displayName(), QString::fromLatin1(c.then));
    EXPECT_EQ(static_cast<int>(caseHost.messages().size()), c.messages);
    EXPECT_EQ(s.log.count("Click:CmdOk"), c.clicks) << s.log.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(s.isCheckDue(s.Cod_In), c.due);
    // The tidying is never left for later.
    EXPECT_GE(s.log.count("Check:Cod_In"), 1);
    EXPECT_NE(s.Cod_In.text(), QStringLiteral("   "));
  }
}

// A LostFocus that sends the focus on to another box without a word, passed untouched: the person
// goes where the person went, and nothing waits for the job, which then runs.
TEST_F(FormEventsTest, ABoxThatSendsTheFocusOnWithoutAWordHoldsNoJobBack) {
  f->Cod_In.onLostFocus = [this] {
    f->log << "LostFocus:Cod_In";
    f->Note.setFocus();
  };
  ASSERT_EQ(f->focused(), &f->Cod_In);
  EXPECT_TRUE(f->tab());
  EXPECT_EQ(f->focused(), &f->Da_Data);
  EXPECT_FALSE(f->isCheckDue(f->Cod_In));
  f->log.clear();
  EXPECT_TRUE(f->CmdOk.click());
  EXPECT_EQ(f->log.count("Click:CmdOk"), 1);
  EXPECT_EQ(f->log.count("LostFocus:Cod_In"), 0);
}

// The job start runs the checks due in the order the person reads the window, whatever the order
// the boxes were passed in, and stops at the first that refuses.
TEST_F(FormEventsTest, TheChecksDueRunInReadingOrderUpToTheFirstRefusal) {
  const auto refuseEmpty = [this](platform::TextBox& box, const QString& message) {
    box.onLostFocus = [this, &box, message] {
      f->log << QStringLiteral("Check:") + box.name();
      if (!box.text().isEmpty()) return;
      host.messageBox(message);
      box.setFocus();
    };
  };
  refuseEmpty(f->Cod_In, QStringLiteral("Indicare il codice"));
  refuseEmpty(f->Note, QStringLiteral("Indicare la nota"));
  // Cod_In stands before Note; the person passes Note last but one, then Cod_In.
  ASSERT_TRUE(f->Note.focus());
  ASSERT_TRUE(f->Cod_In.focus());
  ASSERT_TRUE(f->Sospesi.click());
  EXPECT_TRUE(host.messages().empty());
  EXPECT_TRUE(f->isCheckDue(f->Cod_In));
  EXPECT_TRUE(f->isCheckDue(f->Note));
  f->log.clear();
  host.answerMessage(platform::mb::Ok, QStringLiteral("Indicare il codice"));
  EXPECT_FALSE(f->CmdOk.click());
  EXPECT_EQ(f->log.filter("Check:"), QStringList{"Check:Cod_In"});
  EXPECT_EQ(f->focused(), &f->Cod_In);
  EXPECT_TRUE(f->isCheckDue(f->Note));
  // Typed in, the first passes as it is left; the second refuses at the next start.
  ASSERT_TRUE(f->Cod_In.type(QStringLiteral("ROSSI")));
  f->log.clear();
  host.answerMessage(platform::mb::Ok, QStringLiteral("Indicare la nota"));
  EXPECT_FALSE(f->CmdOk.click());
  EXPECT_EQ(f->log.filter("Check:"), (QStringList{"Check:Cod_In", "Check:Note"}));
  EXPECT_EQ(f->focused(), &f->Note);
  EXPECT_EQ(host.messages().size(), 2u);
  // The cancel button is pressed all the same, and closing forgets what was due.
  EXPECT_TRUE(f->CmdExit.click());
  EXPECT_FALSE(f->isLoaded());
  EXPECT_FALSE(f->isCheckDue(f->Note));
}

// What the person typed is checked as the box is left, and the check may keep the focus there.
TEST_F(FormEventsTest, ATypedBoxIsCheckedWhenLeft) {
  f->Cod_In.onLostFocus = [this] {
    f->log << "Check:Cod_In";
    if (f->Cod_In.text() != QLatin1String("ROSSI")) f->Cod_In.setFocus();
  };
  f->Cod_In.edit(QStringLiteral("ROS"));
  f->log.clear();
  EXPECT_FALSE(f->tab());
  EXPECT_EQ(f->focused(), &f->Cod_In);
  EXPECT_EQ(f->log.filter("Check:"), QStringList{"Check:Cod_In"});
  // A text its own check puts there stays the person's, and an untouched box's stays the window's.
  f->Cod_In.onLostFocus = [this] {
    f->log << "Check:Cod_In";
    f->Cod_In.setText(f->Cod_In.text().toUpper());
  };
  f->Cod_In.edit(QStringLiteral("rossi"));
  EXPECT_TRUE(f->tab());
  EXPECT_EQ(f->Cod_In.text(), "ROSSI");
  EXPECT_FALSE(f->Cod_In.isProposed());
  f->Note.onLostFocus = [this] { f->Note.setText(QStringLiteral("nessuna")); };
  ASSERT_TRUE(f->Note.focus());
  ASSERT_TRUE(f->Codice.focus());
  EXPECT_EQ(f->Note.text(), "nessuna");
  EXPECT_TRUE(f->Note.isProposed());
  // Its handler asked the person nothing and kept no focus: no check waits for the job.
  EXPECT_FALSE(f->isCheckDue(f->Note));
  // What its own GotFocus puts there is still the window's proposal; a key the person types is not.
  f->Note.onGotFocus = [this] { f->Note.setText(QStringLiteral("proposta")); };
  ASSERT_TRUE(f->Note.focus());
  EXPECT_EQ(f->Note.text(), "proposta");
  EXPECT_TRUE(f->Note.isProposed());
  ASSERT_TRUE(f->Note.type(QStringLiteral("!")));
  EXPECT_FALSE(f->Note.isProposed());
}

TEST_F(FormEventsTest, FocusOnAControlThatCannotTakeItIsAnError) {
  f->Sospesi.setEnabled(false);
  for (platform::Control* control :
       std::initializer_list<platform::Control*>{&f->Sospesi, &f->Nome_Stampante}) {
    try {
      control->setFocus();
      ADD_FAILURE() << "focus given to " << control->name().toStdString();
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), platform::codici::ArgomentoNonValido);
    }
  }
  EXPECT_EQ(f->focused(), &f->Cod_In);
}

TEST_F(FormEventsTest, HintsGoToTheStatusPanel) {
  EXPECT_EQ(f->statusText(), "Cognome iniziale del dipendente");
  f->tab();
  EXPECT_EQ(f->statusText(), "Data iniziale");
  f->Note.focus();  // its status hint is empty: the panel is cleared by the field left, not by Note
  EXPECT_EQ(f->statusText(), "");
  f->setStatusText("Dipendente in stampa: ROSSI");
  f->Ordine.focus();
  EXPECT_EQ(f->statusText(), "Dipendente in stampa: ROSSI");
  f->Da_Anagrafico(1).focus();
  EXPECT_EQ(f->statusText(), "01 - selezionare ");
  EXPECT_EQ(f->pannello.caption(), f->statusText());
  // A text the form wrote over a hint stays when the field is left.
  f->setStatusText("Scelta libera");
  f->CmdOk.focus();
  EXPECT_EQ(f->statusText(), "Lancia l'esecuzione della stampa");
}

TEST_F(FormEventsTest, ControlArraysKeepTheirIndexes) {
  EXPECT_EQ(f->Da_Anagrafico.indexes(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(&f->control("da_anagrafico", 2), &f->Da_Anagrafico(2));
  EXPECT_EQ(&f->control<platform::OptionButton>("TP_ST", 1), &f->Tp_st(1));
  EXPECT_EQ(f->Da_Anagrafico(3).displayName(), "Da_Anagrafico(3)");
  EXPECT_EQ(f->Da_Anagrafico(3).caption(), "Campo 3");
  struct Lookup {
    const char* what;
    std::function<void()> call;
    long number;
  };
  const std::vector<Lookup> lookups = {
      {"missing element", [this] { f->Da_Anagrafico(7); },
       platform::codici::ElementoMatriceControlliInesistente},
      {"unknown name", [this] { f->control("Nessuno"); }, platform::codici::ElementoNonTrovato},
      {"array without index", [this] { f->control("Tp_st"); }, platform::codici::ElementoNonTrovato},
      {"single control with index", [this] { f->control("Cod_In", 0); },
       platform::codici::ElementoNonTrovato},
      {"wrong kind", [this] { f->control<platform::TextBox>("Sospesi"); },
       platform::codici::TipoNonCorrispondente},
  };
  for (const Lookup& l : lookups) {
    SCOPED_TRACE(l.what);
    try {
      l.call();
      ADD_FAILURE() << "no error";
    } catch (const platform::Errore& e) {
      EXPECT_EQ(e.numero(), l.number);
    }
  }
}

TEST_F(FormEventsTest, ADuplicateDeclarationIsRefused) {
  struct Doubled : platform::Form {
    explicit Doubled(platform::Host& h) : Form(h, "DOPPIO", "") {
      add<platform::TextBox>({.name = "Campo"});
      add<platform::CheckBox>({.name = "campo"});
    }
  };
  EXPECT_THROW(Doubled{host}, platform::Errore);
}

TEST_F(FormEventsTest, QueryUnloadMayRefuseTheClosing) {
  f->refuseClose = true;
  EXPECT_FALSE(f->clickCloseBox());
  EXPECT_EQ(f->lastUnloadMode, platform::UnloadMode::ControlMenu);
  EXPECT_TRUE(f->isLoaded());
  EXPECT_EQ(host.findOpenForm("QVPROVA"), f);
  EXPECT_EQ(f->log, (QStringList{"QueryUnload:0"}));

  f->refuseClose = false;
  f->log.clear();
  EXPECT_TRUE(f->CmdExit.click());
  EXPECT_EQ(f->lastUnloadMode, platform::UnloadMode::Code);
  EXPECT_EQ(f->log, (QStringList{"LostFocus:Cod_In", "GotFocus:CmdExit", "Click:CmdExit", "QueryUnload:1",
                                 "Unload"}));
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(f->focused(), nullptr);
  EXPECT_TRUE(host.openForms().empty());
  EXPECT_TRUE(f->unload());  // already closed: nothing more fires
  EXPECT_EQ(f->log.count("Unload"), 1);
}

TEST_F(FormEventsTest, EscapePressesTheCancelButton) {
  EXPECT_TRUE(f->pressEscape());
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(f->log.first(), "Click:CmdExit");
}

// A dialog closes on Escape as its cancel button does: the marked one, else its "Annulla", else as
// its close box closes it. A window of its own keeps Escape for its marked button only.
TEST(DialogEscape, ADialogClosesOnEscapeAsItsCancelButtonDoes) {
  struct Dialog : platform::Form {
    explicit Dialog(platform::Host& host) : Form(host, QStringLiteral("Dlg"), QStringLiteral("Dialogo")) {
      Ok.onClick = [this] { log << QStringLiteral("Ok"); };
      Annulla.onClick = [this] {
        log << QStringLiteral("Annulla");
        unload();
      };
    }
    QStringList log;
    platform::Button& Ok =
        add<platform::Button>({.name = QStringLiteral("Ok"), .caption = QStringLiteral("&Ok")});
    platform::Button& Annulla =
        add<platform::Button>({.name = QStringLiteral("Annulla"), .caption = QStringLiteral("&Annulla")});
    std::optional<platform::UnloadMode> unloadedAs;

   protected:
    void onQueryUnload(bool&, platform::UnloadMode mode) override { unloadedAs = mode; }
  };
  struct Case {
    const char* what;
    bool modal;
    std::function<void(Dialog&)> setUp;
    bool closed;
    QStringList log;
    std::optional<platform::UnloadMode> unloadedAs;
  };
  const std::vector<Case> cases = {
      {"its marked button", true, [](Dialog& d) { d.Ok.setCancel(true); }, false, {"Ok"}, std::nullopt},
      {"its Annulla", true, [](Dialog&) {}, true, {"Annulla"}, platform::UnloadMode::Code},
      {"its close box",
       true,
       [](Dialog& d) { d.Annulla.setCaption(QStringLiteral("&Chiudi")); },
       true,
       {},
       platform::UnloadMode::ControlMenu},
      {"a window of its own", false, [](Dialog&) {}, false, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedHost host;
    Dialog dialog(host);
    c.setUp(dialog);
    bool closed = false;
    if (c.modal) {
      host.onModal(QStringLiteral("Dlg"), [&closed](platform::Form& d) {
        d.pressEscape();
        closed = !d.isLoaded();
        if (d.isLoaded()) d.unload();
      });
      host.showModal(dialog);
    } else {
      auto owned = std::make_unique<Dialog>(host);
      Dialog& shown = *owned;
      host.showForm(std::move(owned));
      EXPECT_FALSE(shown.pressEscape());
      closed = !shown.isLoaded();
      EXPECT_EQ(shown.log, c.log);
      continue;
    }
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(dialog.log, c.log);
    if (c.closed) EXPECT_EQ(dialog.unloadedAs, c.unloadedAs);
  }
}

// The control Tab was going to is taken out of reach as the focus leaves the one before it (a name
// left empty disables the button that uses it): Tab goes on to the next one, which gets the focus.
TEST_F(FormEventsTest, TabGoesPastAControlDisabledAsTheFocusLeavesTheOneBefore) {
  ASSERT_TRUE(f->Cod_In.focus());
  std::vector<platform::Control*> order;
  for (platform::Control* c : f->readingOrder())
    if (c->canHoldFocus() && c->tabStop() && c->isAvailable()) order.push_back(c);
  const auto at = std::find(order.begin(), order.end(), &f->Cod_In);
  ASSERT_TRUE(at != order.end() && at + 2 < order.end());
  platform::Control* next = *(at + 1);
  platform::Control* after = *(at + 2);
  f->Cod_In.onLostFocus = [next] { next->setEnabled(false); };
  f->log.clear();
  EXPECT_TRUE(f->tab());
  EXPECT_EQ(f->focused(), after);
  EXPECT_FALSE(f->log.contains(QStringLiteral("GotFocus:") + next->displayName()))
      << f->log.join(' ').toStdString();
  EXPECT_TRUE(f->log.contains(QStringLiteral("GotFocus:") + after->displayName()))
      << f->log.join(' ').toStdString();
}

// A group of options is one Tab stop, entered at its chosen option; the arrows choose round it.
TEST_F(FormEventsTest, AGroupOfOptionsIsOneTabStopAndTheArrowsChoose) {
  ASSERT_TRUE(f->Tp_st(2).value());
  EXPECT_FALSE(f->Tp_st(0).isGroupTabStop());
  EXPECT_FALSE(f->Tp_st(1).isGroupTabStop());
  EXPECT_TRUE(f->Tp_st(2).isGroupTabStop());
  QStringList stops;
  ASSERT_TRUE(f->Cod_In.focus());
  for (int i = 0; i < 30 && f->tab(); ++i) {
    if (f->focused() == &f->Cod_In) break;
    stops << f->focused()->displayName();
  }
  EXPECT_FALSE(stops.contains("Tp_st(0)")) << stops.join(' ').toStdString();
  EXPECT_FALSE(stops.contains("Tp_st(1)"));
  EXPECT_EQ(stops.count("Tp_st(2)"), 1);

  f->log.clear();
  ASSERT_TRUE(f->Tp_st(2).focus());
  EXPECT_TRUE(f->Tp_st(2).chooseNeighbour(true));  // round the group
  EXPECT_TRUE(f->Tp_st(0).value());
  EXPECT_EQ(f->focused(), &f->Tp_st(0));
  EXPECT_TRUE(f->log.contains("Click:Tp_st(0)"));
  EXPECT_TRUE(f->Tp_st(0).isGroupTabStop());
  f->Tp_st(2).setEnabled(false);
  EXPECT_TRUE(f->Tp_st(0).chooseNeighbour(false));  // past the disabled one
  EXPECT_TRUE(f->Tp_st(1).value());
  // With the chosen one out of reach, the group is entered at its first.
  f->Tp_st(1).setEnabled(false);
  EXPECT_TRUE(f->Tp_st(0).isGroupTabStop());
}

TEST_F(FormEventsTest, AFormThatClosesItselfInLoadIsNeverShown) {
  struct Closing : SampleForm {
    using SampleForm::SampleForm;
    void onLoad() override { unload(); }
  };
  ScriptedHost other;
  auto form = std::make_unique<Closing>(other);
  Closing& closing = *form;
  other.showForm(std::move(form));
  EXPECT_FALSE(closing.isLoaded());
  EXPECT_TRUE(other.openForms().empty());
  EXPECT_EQ(closing.log, (QStringList{"QueryUnload:1", "Unload"}));
}

TEST_F(FormEventsTest, AnErrorInLoadReachesTheCaller) {
  struct Failing : SampleForm {
    using SampleForm::SampleForm;
    void onLoad() override { throw platform::Errore(platform::codici::FileNonTrovato); }
  };
  ScriptedHost other;
  EXPECT_THROW(other.showForm(std::make_unique<Failing>(other)), platform::Errore);
  EXPECT_TRUE(other.openForms().empty());
}

// A field's label answers a click only when the form gave it a handler, only while its field is
// available, and the click leaves the focus where it was.
TEST_F(FormEventsTest, TheLabelOfAFieldAnswersAClick) {
  int clicks = 0;
  EXPECT_FALSE(f->Cod_In.clickLabel());
  f->Cod_In.onLabelClick = [&] { ++clicks; };
  f->Nome_Stampante.onLabelClick = [&] { ++clicks; };
  EXPECT_TRUE(f->Cod_In.clickLabel());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f->focused(), &f->Cod_In);
  ASSERT_TRUE(f->Note.focus());
  f->log.clear();
  EXPECT_TRUE(f->Cod_In.clickLabel());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(f->focused(), &f->Note);
  EXPECT_TRUE(f->log.isEmpty()) << f->log.join(QLatin1Char(' ')).toStdString();
  // A control without a label has none to click.
  EXPECT_FALSE(f->Nome_Stampante.clickLabel());
  // The label goes grey with its field, and with the field's frame.
  f->Cod_In.setEnabled(false);
  EXPECT_FALSE(f->Cod_In.clickLabel());
  f->Cod_In.setEnabled(true);
  f->Frm_Sel.setEnabled(false);
  EXPECT_FALSE(f->Cod_In.clickLabel());
  f->Frm_Sel.setEnabled(true);
  f->Cod_In.setVisible(false);
  EXPECT_FALSE(f->Cod_In.clickLabel());
  EXPECT_EQ(clicks, 2);
}

}  // namespace
