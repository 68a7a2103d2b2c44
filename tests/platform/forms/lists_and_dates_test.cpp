/*
 * Exercises list controls and a masked date field on a sample form, both through the calls a
 * program makes (setText, setListIndex) and through those that stand for a person (type, edit,
 * choose, focus). The fixture gives each test its own host and form; the form records events in
 * its log, while message boxes go to the host, whose answer must be queued before the action that
 * shows the box. The date field tells typed text from text set by code and checks only the typed
 * kind when it is left. Tests about leaving it run runLoad and runActivate first.
 */
#include "platform/common/qt_print.h"
#include "support/sample_form.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

namespace {

using platform::DateBox;
using support::SampleForm;
using support::ScriptedHost;

// Walking up to listCount lets one comparison check the number of items as well as their order.
QStringList itemsOf(const platform::ListControl& list) {
  QStringList items;
  for (int i = 0; i < list.listCount(); ++i) items << list.list(i);
  return items;
}

// Turns a platform error into its number so that it can be compared in one line; 0 means the call
// returned normally. An exception of another type is not caught here and fails the test.
long errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::Errore& e) {
    return e.numero();
  }
  return 0;
}

// The form is built on the host, so host must stay declared before f: members are constructed in
// this order and destroyed in reverse, which keeps the host alive for the form's whole life.
class ListsAndDatesTest : public ::testing::Test {
 protected:
  ScriptedHost host;
  SampleForm f{host};
};

TEST_F(ListsAndDatesTest, ASortedListKeepsTextOrderWithoutRegardToCase) {
  EXPECT_EQ(itemsOf(f.Ordine), (QStringList{"Bianchi", "rossi", "verdi"}));
  f.Ordine.setListIndex(1);
  // The requested position 0 gives way to the sort order: "Neri" belongs between "Bianchi" and
  // "rossi", and addItem returns the place it really got, 1.
  EXPECT_EQ(f.Ordine.addItem("Neri", 0), 1);
  // Equal but for case, the new item lands after the one already there: "Bianchi" stays at 0,
  // "bianchi" takes 1 and "Neri" moves to 2.
  EXPECT_EQ(f.Ordine.addItem("bianchi"), 1);
  EXPECT_EQ(itemsOf(f.Ordine), (QStringList{"Bianchi", "bianchi", "Neri", "rossi", "verdi"}));
  // The selection belongs to the item, not to the number: "rossi" was chosen at 1 and two
  // insertions before it moved it to 3.
  EXPECT_EQ(f.Ordine.listIndex(), 3);
  EXPECT_EQ(f.Ordine.list(f.Ordine.listIndex()), "rossi");
}

TEST_F(ListsAndDatesTest, ListIndexFollowsInsertionsAndRemovals) {
  f.Sesso_Sel.setListIndex(1);
  f.Sesso_Sel.addItem("X", 0);
  EXPECT_EQ(f.Sesso_Sel.listIndex(), 2);
  EXPECT_EQ(f.Sesso_Sel.text(), "M");
  // Removing an item before the selected one shifts the index back from 2 to 1; "M" remains
  // chosen.
  f.Sesso_Sel.removeItem(0);
  EXPECT_EQ(f.Sesso_Sel.listIndex(), 1);
  f.log.clear();
  // Index 1 is now the selected "M" itself, so its removal leaves no selection and an empty text.
  f.Sesso_Sel.removeItem(1);
  EXPECT_EQ(f.Sesso_Sel.listIndex(), -1);
  EXPECT_EQ(f.Sesso_Sel.text(), "");
  f.Sesso_Sel.clear();
  EXPECT_EQ(f.Sesso_Sel.listCount(), 0);
  // The log was emptied before the selected item was removed, so this shows that neither that
  // removal nor clear() raises a logged event.
  EXPECT_TRUE(f.log.isEmpty()) << f.log.join(' ').toStdString();
}

TEST_F(ListsAndDatesTest, ItemDataAndOutOfRangeIndexes) {
  f.Campi.setItemData(2, 1960);
  EXPECT_EQ(f.Campi.itemData(2), 1960);
  EXPECT_EQ(f.Campi.itemData(0), 0);
  // Reading the text of an item that does not exist gives an empty string, unlike the calls below,
  // which raise an error for a bad index.
  EXPECT_EQ(f.Campi.list(99), "");
  EXPECT_EQ(f.Campi.list(-1), "");
  // Campi has four items, so 3 is the last valid index and 4 is the first one refused.
  EXPECT_EQ(errorOf([this] { f.Campi.itemData(4); }), platform::codici::IndiceProprietaNonValido);
  EXPECT_EQ(errorOf([this] { f.Campi.setSelected(-1, true); }), platform::codici::IndiceProprietaNonValido);
  EXPECT_EQ(errorOf([this] { f.Campi.removeItem(4); }), platform::codici::IndiceProprietaNonValido);
  EXPECT_EQ(errorOf([this] { f.Campi.choose(7); }), platform::codici::IndiceProprietaNonValido);
  // A bad list index has an error number of its own, different from that of a bad item index. With
  // three items 3 is too high; -2 is refused although -1 is a legal value meaning no selection.
  EXPECT_EQ(errorOf([this] { f.Sesso_Sel.setListIndex(3); }), platform::codici::ValoreProprietaNonValido);
  EXPECT_EQ(errorOf([this] { f.Sesso_Sel.setListIndex(-2); }), platform::codici::ValoreProprietaNonValido);
  EXPECT_EQ(errorOf([this] { f.Sesso_Sel.addItem("Z", 5); }), platform::codici::ArgomentoNonValido);
}

TEST_F(ListsAndDatesTest, MultipleSelectionTogglesItems) {
  f.Campi.choose(1);
  f.Campi.choose(3);
  // The second choose of item 1 switches it off again, which leaves item 3 as the only one
  // selected.
  f.Campi.choose(1);
  EXPECT_EQ(f.Campi.selectedCount(), 1);
  EXPECT_TRUE(f.Campi.selected(3));
  EXPECT_FALSE(f.Campi.selected(1));
  // With multiple selection the list index follows the item last acted on, even when that action
  // deselected it, so it does not prove that the item is selected.
  EXPECT_EQ(f.Campi.listIndex(), 1);
  // setSelected sets the given state instead of toggling, and leaves the other selected items
  // alone: 3 stays and 0 joins it.
  f.Campi.setSelected(0, true);
  EXPECT_EQ(f.Campi.selectedCount(), 2);
}

TEST_F(ListsAndDatesTest, SingleSelectionIsTheListIndex) {
  f.Ordine.setSelected(2, true);
  EXPECT_EQ(f.Ordine.listIndex(), 2);
  EXPECT_TRUE(f.Ordine.selected(2));
  EXPECT_FALSE(f.Ordine.selected(0));
  // Deselecting an item that is not the current one changes nothing; only deselecting item 2
  // itself brings the index to -1.
  f.Ordine.setSelected(0, false);
  EXPECT_EQ(f.Ordine.listIndex(), 2);
  f.Ordine.setSelected(2, false);
  EXPECT_EQ(f.Ordine.listIndex(), -1);
  EXPECT_EQ(f.Ordine.selectedCount(), 0);
}

TEST_F(ListsAndDatesTest, ADropDownListChoosesByText) {
  f.Sesso_Sel.setText("F");
  EXPECT_EQ(f.Sesso_Sel.listIndex(), 2);
  // A text that matches no item raises no error: it drops the selection made by "F" and leaves the
  // text empty.
  f.Sesso_Sel.setText("Q");
  EXPECT_EQ(f.Sesso_Sel.listIndex(), -1);
  EXPECT_EQ(f.Sesso_Sel.text(), "");
  // This kind of list has no free text, so edit reports false even for "M", which is one of its
  // items.
  EXPECT_FALSE(f.Sesso_Sel.edit("M"));
  EXPECT_FALSE(f.Sesso_Sel.choose(QStringLiteral("Q")));
}

TEST_F(ListsAndDatesTest, TypedTextInAnEditableComboChoosesNoItem) {
  f.Scuola_Sel.choose(1);
  EXPECT_EQ(f.Scuola_Sel.text(), "0002 - Plesso Verdi");
  EXPECT_EQ(f.log.count("Change:Scuola_Sel"), 0);
  // Typing breaks the link with the chosen item, even though "0002" is how that item's text
  // begins.
  f.Scuola_Sel.edit("0002");
  EXPECT_EQ(f.Scuola_Sel.listIndex(), -1);
  EXPECT_EQ(f.Scuola_Sel.text(), "0002");
  f.Scuola_Sel.setListIndex(-1);
  // Even the full text of an existing item does not select it when set as text; in this combo the
  // index has to be set by choosing.
  f.Scuola_Sel.setText("0001 - Sede centrale");
  EXPECT_EQ(f.Scuola_Sel.listIndex(), -1);
  EXPECT_EQ(f.log.count("Change:Scuola_Sel"), 2);
}

// The masked date field, typed into by a person.
TEST_F(ListsAndDatesTest, DateBoxTyping) {
  struct Case {
    const char* keys;
    const char* expected;
  };
  // A slash typed early closes its group, so "1/3/2024" keeps a blank after each single digit,
  // while after a full group it adds nothing. Backspace steps over the slashes: "150" and two
  // backspaces leave "1". Digits beyond the eighth and other letters are dropped, but "d" fills in
  // 01/02/2024 over what was typed, and a following "3" overwrites its first digit, giving
  // 31/02/2024.
  const std::vector<Case> cases = {
      {"", "  /  /    "},         {"15032024", "15/03/2024"},   {"1503202499", "15/03/2024"},
      {"1/3/2024", "1 /3 /2024"}, {"15/03/2024", "15/03/2024"}, {"150\b\b", "1 /  /    "},
      {"1503\b7", "15/07/    "},  {"15a0x3", "15/03/    "},     {"12d", "01/02/2024"},
      {"d3", "31/02/2024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    f.Da_Data.setText("");
    f.Da_Data.focus();
    f.Da_Data.type(QString::fromLatin1(c.keys));
    EXPECT_EQ(f.Da_Data.text(), c.expected);
    // Emptied by code, so that leaving it asks nothing of a half-typed date.
    f.Da_Data.setText("");
    f.Cod_In.focus();
  }
}

TEST_F(ListsAndDatesTest, DateBoxTextFromCodeMustFitTheMask) {
  EXPECT_EQ(DateBox::kEmptyText, "  /  /    ");
  EXPECT_TRUE(f.Da_Data.isEmpty());
  // Only the shape counts here: digits or blanks in the right places, with no calendar check, so
  // "00/00/0000" passes. The empty string comes last and leaves the field blank for the next loop.
  for (const char* good : {"00/00/0000", "31/12/1999", "  /05/1960", ""}) {
    SCOPED_TRACE(good);
    EXPECT_EQ(errorOf([&] { f.Da_Data.setText(good); }), 0);
    EXPECT_EQ(f.Da_Data.text(), *good ? QString::fromLatin1(good) : DateBox::kEmptyText);
  }
  for (const char* bad : {"1/1/2024", "2024-01-01", "31/12/19999", "ab/cd/efgh", "31.12.1999"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(errorOf([&] { f.Da_Data.setText(bad); }), platform::codici::ValoreProprietaNonValido);
    // A refused text leaves the field as it was, here the blank mask.
    EXPECT_EQ(f.Da_Data.text(), DateBox::kEmptyText);
  }
}

TEST_F(ListsAndDatesTest, DateBoxEditTakesAWholeDate) {
  struct Case {
    const char* text;
    bool taken;
    const char* expected;
  };
  // Digits alone are spread over the mask, and too few are accepted. A text that does not fit is
  // refused whole: "150320241" has nine digits and changes nothing, whereas typing key by key
  // would keep the first eight.
  const std::vector<Case> cases = {
      {"15/03/2024", true, "15/03/2024"},  {"15032024", true, "15/03/2024"},
      {"1503", true, "15/03/    "},        {"", true, "  /  /    "},
      {"15-03-2024", false, "  /  /    "}, {"150320241", false, "  /  /    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    f.Da_Data.setText("");
    EXPECT_EQ(f.Da_Data.edit(c.text), c.taken);
    EXPECT_EQ(f.Da_Data.text(), c.expected);
  }
}

// Leaving a date field: a date the person typed must name a real day (or a part of one in a
// partial-date field); an empty field and "00/00/0000" always pass.
TEST_F(ListsAndDatesTest, DateBoxRefusesAnImpossibleTypedDateWhenLeft) {
  struct Case {
    const char* text;
    bool partial;
    bool refused;
  };
  // Without a year, "29/02/" passes in a partial field because some years have that day, but
  // "31/04/" fails in all of them. Zeros count as absent parts there, so "00/06/0000" is just a
  // month. One-digit parts pass as a whole date ("1 /3 /24  ") but not in a partial field ("1 /2
  // /2024").
  const std::vector<Case> cases = {
      {"31/02/2024", false, true},  {"99/99/2024", false, true},  {"32/13/2026", false, true},
      {"29/02/2023", false, true},  {"12/  /2024", false, true},  {"00/00/2024", false, true},
      {"  /05/1960", false, true},  {"29/02/2024", false, false}, {"  /  /    ", false, false},
      {"00/00/0000", false, false}, {"1 /3 /24  ", false, false}, {"15/01/99  ", false, false},
      {"  /05/1960", true, false},  {"00/06/0000", true, false},  {"29/02/    ", true, false},
      {"  /  /    ", true, false},  {"31/04/    ", true, true},   {"29/02/2023", true, true},
      {"32/  /    ", true, true},   {"  /13/1960", true, true},   {"1 /2 /2024", true, true},
  };
  f.runLoad();
  f.runActivate();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.partial ? " partial" : ""));
    f.Da_Data.setAcceptsPartialDate(c.partial);
    // After a refused case the bad date still holds the focus; setting the text by code discards
    // it before the next case starts.
    f.Da_Data.setText("");
    ASSERT_TRUE(f.Da_Data.focus());
    // edit and not setText, because only a text entered by the person is checked on leaving.
    ASSERT_TRUE(f.Da_Data.edit(QString::fromLatin1(c.text)));
    f.log.clear();
    // The host is shared by all the cases, so the messages already recorded are counted before the
    // move.
    const size_t shown = host.messages().size();
    // Queued only when a box is due: the host fails the test for an answer left unused as well as
    // for a box nobody expected.
    if (c.refused) host.answerMessage(platform::mb::Ok, DateBox::kInvalidMessage);
    EXPECT_EQ(f.Cod_In.focus(), !c.refused);
    if (c.refused) {
      ASSERT_EQ(host.messages().size(), shown + 1);
      EXPECT_EQ(host.messages().back().text, "Data non valida");
      EXPECT_EQ(host.messages().back().style, platform::mb::Exclamation);
      EXPECT_EQ(host.messages().back().title, f.caption());
      EXPECT_EQ(f.focused(), &f.Da_Data);
      // The field was never left, and the target never reached.
      EXPECT_TRUE(f.log.isEmpty()) << f.log.join(' ').toStdString();
      EXPECT_EQ(f.Da_Data.text(), QString::fromLatin1(c.text));
      // What is typed next replaces the refused date.
      EXPECT_TRUE(f.Da_Data.isAllSelected());
    } else {
      EXPECT_EQ(host.messages().size(), shown);
      EXPECT_EQ(f.focused(), &f.Cod_In);
    }
  }
}

// A real day the person typed is shown whole once the field is left, however they left it; a part
// of a date, a field whose form reads the date itself and a text set by code stay as they are.
TEST_F(ListsAndDatesTest, DateBoxShowsATypedDateWholeWhenLeft) {
  struct Case {
    const char* keys;
    bool partial;
    bool checksOnLeave;
    const char* shown;
  };
  // Two-digit years are completed to 2024 for "24" and to 1999 for "99". Blank and all-zero dates
  // are not rewritten, and with checksOnLeave false even the real day "1/3/2009" keeps its blanks.
  const std::vector<Case> cases = {
      {"1/2/2024", false, true, "01/02/2024"},  {"1/2/24", false, true, "01/02/2024"},
      {"15/1/99", false, true, "15/01/1999"},   {"29022024", false, true, "29/02/2024"},
      {"", false, true, "  /  /    "},          {"00000000", false, true, "00/00/0000"},
      {"1503", true, true, "15/03/    "},       {"/05/1960", true, true, "  /05/1960"},
      {"1/3/2009", false, false, "1 /3 /2009"},
  };
  const std::vector<std::pair<const char*, std::function<bool(SampleForm&)>>> leaving = {
      {"Tab", [](SampleForm& s) { return s.tab(); }},
      {"click", [](SampleForm& s) { return s.Cod_In.focus(); }},
      {"click OK", [](SampleForm& s) { return s.CmdOk.click(); }},
      {"Enter", [](SampleForm& s) { return s.pressEnter(); }},
  };
  for (const auto& [way, leave] : leaving) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way) + " " + c.keys + (c.partial ? " partial" : ""));
      // A new host and form for each pair, so that a button clicked in one case cannot affect the
      // next.
      ScriptedHost h;
      SampleForm s{h};
      s.runLoad();
      s.runActivate();
      s.Da_Data.setAcceptsPartialDate(c.partial);
      s.Da_Data.setChecksOnLeave(c.checksOnLeave);
      ASSERT_TRUE(s.Da_Data.focus());
      s.Da_Data.type(QString::fromLatin1(c.keys));
      s.log.clear();
      EXPECT_TRUE(leave(s));
      EXPECT_EQ(s.Da_Data.text(), QString::fromLatin1(c.shown));
      EXPECT_TRUE(h.messages().empty());
      // The button's Click reads the whole date.
      if (std::string(way) == "click OK" || std::string(way) == "Enter") {
        EXPECT_TRUE(s.log.contains("Click:CmdOk")) << s.log.join(' ').toStdString();
      }
    }
  }
  // A date the program put there is shown as it was set.
  f.runLoad();
  f.runActivate();
  f.Da_Data.setText("1 /3 /24  ");
  ASSERT_TRUE(f.Da_Data.focus());
  ASSERT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(f.Da_Data.text(), "1 /3 /24  ");
}

TEST_F(ListsAndDatesTest, DateBoxShowsAStoredDateInItsMask) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // Text already in the mask's shape is shown as it is, even the impossible 99/99/2024; any other
  // text must be a real day to be rewritten. So "1/2/2024" gains its zeros, while "31/02/24" and
  // "ieri" give a blank field without an error.
  const std::vector<Case> cases = {
      {"31/12/2024", "31/12/2024"}, {"00/00/0000", "00/00/0000"}, {"", "  /  /    "},
      {"1/2/2024", "01/02/2024"},   {"99/99/2024", "99/99/2024"}, {"          ", "  /  /    "},
      {"31/02/24", "  /  /    "},   {"ieri", "  /  /    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(DateBox::maskedText(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown));
  }
}

TEST_F(ListsAndDatesTest, DateBoxNeverRefusesADateSetByCode) {
  f.runLoad();
  f.runActivate();
  // As read from the database: left as it is.
  f.Da_Data.setText("31/02/2024");
  ASSERT_TRUE(f.Da_Data.focus());
  EXPECT_TRUE(f.Cod_In.focus());
  // The person types over it: now it is checked, until the program sets a text again.
  ASSERT_TRUE(f.Da_Data.focus());
  ASSERT_TRUE(f.Da_Data.edit("30/02/2024"));
  host.answerMessage(platform::mb::Ok, DateBox::kInvalidMessage);
  EXPECT_FALSE(f.Cod_In.focus());
  // Choosing in another control must first leave the date field, so the same refusal appears a
  // second time and the choice is not made.
  host.answerMessage(platform::mb::Ok, DateBox::kInvalidMessage);
  EXPECT_FALSE(f.Sesso_Sel.choose(1));
  EXPECT_EQ(f.Sesso_Sel.listIndex(), -1);
  // The same impossible date, now set by code, counts as the program's own and no longer holds the
  // focus.
  f.Da_Data.setText("30/02/2024");
  EXPECT_TRUE(f.Cod_In.focus());
  EXPECT_EQ(host.messages().size(), 2u);
}

// The buttons a person reaches from a field with an impossible date: the default one neither by a
// click nor by Enter; the cancel one by both.
TEST_F(ListsAndDatesTest, DateBoxKeepsTheDefaultButtonButNotTheCancelOne) {
  struct Case {
    const char* name;
    std::function<bool(SampleForm&)> act;
    bool reached;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"click OK", [](SampleForm& s) { return s.CmdOk.click(); }, false, ""},
      {"Enter", [](SampleForm& s) { return s.pressEnter(); }, false, ""},
      {"Tab", [](SampleForm& s) { return s.tab(); }, false, ""},
      {"click Fine", [](SampleForm& s) { return s.CmdExit.click(); }, true, "Click:CmdExit"},
      {"Escape", [](SampleForm& s) { return s.pressEscape(); }, true, "Click:CmdExit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedHost h;
    SampleForm s{h};
    s.runLoad();
    s.runActivate();
    ASSERT_TRUE(s.Da_Data.focus());
    ASSERT_TRUE(s.Da_Data.type("31022024"));
    s.log.clear();
    // The cancel cases queue no answer, so a box shown on their way out would fail the test.
    if (!c.reached) h.answerMessage(platform::mb::Ok, DateBox::kInvalidMessage);
    EXPECT_EQ(c.act(s), c.reached);
    // Only Click entries are compared, so other events logged while the focus moves do not matter.
    EXPECT_EQ(s.log.filter("Click:").join(' '), QString::fromLatin1(c.logged));
    if (!c.reached) {
      EXPECT_EQ(s.focused(), &s.Da_Data);
    }
  }
}

}  // namespace
