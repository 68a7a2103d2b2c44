/*
 * Compares the widgets of a shown form with the model behind them: their class, texts, nesting,
 * colours, focus and lists. The tests change the model and read the widget, or move the focus with
 * the mouse and read both, so the two must agree at once, without a pass through the event loop
 * except where the picture of a list is taken. The fixture shares form, view and window; its form
 * starts with Cod_In focused and an empty log.
 */
#include "gui_test_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "support/sample_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using gui::FormView;
using guitest::widgetOf;
using support::SampleForm;

using RenderTest = guitest::SampleFormTest;

TEST_F(RenderTest, EveryKindHasItsWidget) {
  struct Case {
    platform::Control* control;
    const char* className;
  };
  const std::vector<Case> cases = {
      {&form->Frm_Sel, "QGroupBox"},     {&form->Cod_In, "QLineEdit"},
      {&form->Da_Data, "QLineEdit"},     {&form->Sesso_Sel, "QComboBox"},
      {&form->Scuola_Sel, "QComboBox"},  {&form->Frm_Tipo, "QGroupBox"},
      {&form->Tp_st(1), "QRadioButton"}, {&form->Sospesi, "QCheckBox"},
      {&form->Codice, "QLineEdit"},      {&form->Note, "QPlainTextEdit"},
      {&form->Campi, "QListWidget"},     {&form->Ordine, "QListWidget"},
      {&form->Nome_Stampante, "QLabel"}, {&form->Da_Anagrafico(3), "QCheckBox"},
      {&form->CmdOk, "QPushButton"},     {&form->pannello, "QLabel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->displayName().toStdString());
    QWidget* widget = view->widgetOf(*c.control);
    ASSERT_NE(widget, nullptr);
    // className() gives the exact meta-object name, so a widget subclass that declares Q_OBJECT
    // would fail here under its own name.
    EXPECT_STREQ(widget->metaObject()->className(), c.className);
    EXPECT_TRUE(widget->isVisible());
  }
  for (platform::Control* control : form->controls())
    EXPECT_NE(view->widgetOf(*control), nullptr) << control->displayName().toStdString();
}

TEST_F(RenderTest, CaptionsLabelsHintsAndFrames) {
  EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(window.mdiArea()->subWindowList().first()->windowTitle(), "MODULO DI PROVA");
  EXPECT_EQ(widgetOf<QGroupBox>(*view, form->Frm_Sel)->title(), "Selezioni Principali");
  EXPECT_EQ(widgetOf<QRadioButton>(*view, form->Tp_st(2))->text(), "Doc.+Ata");
  EXPECT_EQ(widgetOf<QCheckBox>(*view, form->Sospesi)->text(), "Sosp.");
  EXPECT_EQ(widgetOf<QPushButton>(*view, form->CmdOk)->text(), "&OK");
  EXPECT_EQ(widgetOf<QLabel>(*view, form->Nome_Stampante)->text(), "PDF su CUPS");
  ASSERT_NE(view->labelOf(form->Cod_In), nullptr);
  EXPECT_EQ(view->labelOf(form->Cod_In)->text(), "Da Cognome");
  // The buddy link is what lets a mnemonic in the label move the focus to the field.
  EXPECT_EQ(view->labelOf(form->Cod_In)->buddy(), view->widgetOf(form->Cod_In));
  EXPECT_EQ(view->widgetOf(form->Cod_In)->toolTip(), "Cognome iniziale del dipendente");
  EXPECT_EQ(view->widgetOf(form->CmdExit)->toolTip(), "Chiude il programma");

  // Frames hold their controls: the options sit in "Ricerca su:", itself inside the main frame.
  QWidget* tipo = view->widgetOf(form->Frm_Tipo);
  EXPECT_TRUE(tipo->isAncestorOf(view->widgetOf(form->Tp_st(0))));
  EXPECT_TRUE(tipo->isAncestorOf(view->widgetOf(form->Sospesi)));
  EXPECT_TRUE(view->widgetOf(form->Frm_Sel)->isAncestorOf(tipo));
  EXPECT_FALSE(view->widgetOf(form->Frm_Sel)->isAncestorOf(view->widgetOf(form->Note)));

  auto* panel = widgetOf<QLabel>(*view, form->pannello);
  EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
  // The panel repeats the hint of the focused field, here Cod_In, the same text as its tooltip
  // above.
  EXPECT_EQ(panel->text(), "Cognome iniziale del dipendente");
}

TEST_F(RenderTest, ListsShowTheirItemsAndSelectionMode) {
  auto* sesso = widgetOf<QComboBox>(*view, form->Sesso_Sel);
  EXPECT_EQ(sesso->count(), 3);
  EXPECT_FALSE(sesso->isEditable());
  EXPECT_TRUE(widgetOf<QComboBox>(*view, form->Scuola_Sel)->isEditable());
  auto* campi = widgetOf<QListWidget>(*view, form->Campi);
  EXPECT_EQ(campi->selectionMode(), QAbstractItemView::MultiSelection);
  auto* ordine = widgetOf<QListWidget>(*view, form->Ordine);
  EXPECT_EQ(ordine->selectionMode(), QAbstractItemView::SingleSelection);
  ASSERT_EQ(ordine->count(), 3);
  EXPECT_EQ(ordine->item(0)->text(), "Bianchi");
  EXPECT_TRUE(widgetOf<QLineEdit>(*view, form->Codice)->isReadOnly());
}

// A list row holds the accents of its capitals whole ("CANTÙ NICOLÒ"), in the window's font and in
// the fixed-pitch one: the accent's pixels lie inside the row, above those of a plain capital.
TEST_F(RenderTest, AListRowShowsTheAccentsOfItsCapitalsWhole) {
  auto* ordine = widgetOf<QListWidget>(*view, form->Ordine);
  form->Ordine.clear();
  form->Ordine.addItem(QStringLiteral("ÙÒÙÒÙÒ"));
  form->Ordine.addItem(QStringLiteral("UOUOUO"));
  // No row may be chosen: the highlight behind a selected row could count as dark pixels and hide
  // where the letters begin.
  form->Ordine.setListIndex(-1);
  for (const char* famiglia : {"Liberation Sans", "Liberation Mono"}) {
    SCOPED_TRACE(famiglia);
    QFont font = ordine->font();
    font.setFamily(QString::fromLatin1(famiglia));
    ordine->setFont(font);
    // Lets the list lay out its rows for the new font before the picture is taken and the row
    // rectangles are read.
    QApplication::processEvents();
    const QImage picture = ordine->viewport()->grab().toImage();
    // The first row of dark pixels from the top of a row, -1 for none.
    const auto primaRigaScura = [&](const QString& testo) {
      const QList<QListWidgetItem*> trovati = ordine->findItems(testo, Qt::MatchExactly);
      // -2 sets a missing or repeated row apart from one without dark pixels; both values fail the
      // checks below.
      if (trovati.size() != 1) return -2;
      const QRect r = ordine->visualItemRect(trovati.front());
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x < r.left() + ordine->fontMetrics().horizontalAdvance(testo) + 8; ++x)
          if (qGray(picture.pixel(x, y)) < 128) return y - r.top();
      return -1;
    };
    const int accento = primaRigaScura(QStringLiteral("ÙÒÙÒÙÒ"));
    const int maiuscola = primaRigaScura(QStringLiteral("UOUOUO"));
    // Both numbers count from the top of their own row. An accent at 2 and a capital at 5 pass, 3
    // apart; an accent at 0 touches the edge and fails, and one that is not drawn leaves both
    // numbers about equal and fails the second check.
    EXPECT_GE(accento, 1) << "the accent starts at the row's edge, cut";
    EXPECT_GE(maiuscola - accento, 2) << "accent " << accento << ", capital " << maiuscola;
  }
}

TEST_F(RenderTest, TheDateFieldIsMaskedAndEmptyReadsBlanks) {
  auto* date = widgetOf<QLineEdit>(*view, form->Da_Data);
  EXPECT_EQ(date->inputMask(), "99/99/9999");  // a blank is the default prompt
  EXPECT_EQ(date->displayText(), "  /  /    ");
  // An empty date is not an empty string: it reads as ten characters, blanks with the two slashes
  // in place. Code that tests for a missing date has to expect this, also after setText("") below.
  EXPECT_EQ(form->Da_Data.text(), "  /  /    ");
  form->Da_Data.setText("31/12/1999");
  EXPECT_EQ(date->displayText(), "31/12/1999");
  form->Da_Data.setText("");
  EXPECT_EQ(date->displayText(), "  /  /    ");
}

TEST_F(RenderTest, TheFocusedFieldIsYellowAndADisabledOneButtonFace) {
  const QColor yellow(255, 255, 0);
  QWidget* cognome = view->widgetOf(form->Cod_In);
  QWidget* data = view->widgetOf(form->Da_Data);
  EXPECT_EQ(form->focused(), &form->Cod_In);
  EXPECT_TRUE(cognome->hasFocus());
  EXPECT_EQ(cognome->palette().color(QPalette::Active, QPalette::Base), yellow);
  EXPECT_NE(data->palette().color(QPalette::Active, QPalette::Base), yellow);

  form->tab();
  EXPECT_TRUE(data->hasFocus());
  EXPECT_EQ(data->palette().color(QPalette::Active, QPalette::Base), yellow);
  // Leaving the field must give back the application's own colour for this kind of widget, not
  // merely some colour other than yellow.
  EXPECT_EQ(cognome->palette().color(QPalette::Active, QPalette::Base),
            QApplication::palette(cognome).color(QPalette::Active, QPalette::Base));

  // A check box whose form keeps its colour stays as it is.
  form->Da_Anagrafico(2).focus();
  QWidget* box = view->widgetOf(form->Da_Anagrafico(2));
  EXPECT_NE(box->palette().color(QPalette::Active, QPalette::Base), yellow);
  EXPECT_NE(data->palette().color(QPalette::Active, QPalette::Base), yellow);

  form->Cod_In.setEnabled(false);
  EXPECT_FALSE(cognome->isEnabled());
  EXPECT_FALSE(view->labelOf(form->Cod_In)->isEnabled());
  // A disabled field takes the button colour as its background, so it blends in with the form; its
  // label is greyed with it.
  EXPECT_EQ(cognome->palette().color(QPalette::Disabled, QPalette::Base),
            cognome->palette().color(QPalette::Active, QPalette::Button));
}

TEST_F(RenderTest, ThePersonsFocusGoesToTheModel) {
  QWidget* note = view->widgetOf(form->Note);
  guitest::focusByMouse(note);
  EXPECT_EQ(form->focused(), &form->Note);
  EXPECT_EQ(form->log, (QStringList{"LostFocus:Cod_In", "GotFocus:Note"}));
  EXPECT_EQ(note->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 0));
  // The panel follows the focus: the hint of Cod_In has to go once Note is entered.
  EXPECT_EQ(widgetOf<QLabel>(*view, form->pannello)->text(), "");
}

TEST_F(RenderTest, AFieldThatKeepsTheFocusKeepsItOnScreen) {
  // The handler takes the focus back while it is being lost, the way a field check refuses to let
  // the person leave. The view must then undo the move that Qt has already made.
  form->Da_Data.onLostFocus = [this] { form->Da_Data.setFocus(); };
  form->Da_Data.focus();
  // Typed in: its check may keep the focus.
  form->Da_Data.edit(QString());
  auto* sospesi = widgetOf<QCheckBox>(*view, form->Sospesi);
  guitest::focusByMouse(sospesi);
  sospesi->click();
  EXPECT_EQ(form->focused(), &form->Da_Data);
  EXPECT_TRUE(view->widgetOf(form->Da_Data)->hasFocus());
  // The click fell on a control that never got the focus, so it must not count: the model keeps 0,
  // and the check box must not show a tick that the model lacks.
  EXPECT_EQ(form->Sospesi.value(), 0);
  EXPECT_FALSE(sospesi->isChecked());
}

TEST_F(RenderTest, CodeChangesReachTheWidgetsWithoutEcho) {
  form->Cod_In.setText("VERDI");
  form->Sospesi.setValue(1);
  // Switching one option on in code must switch off the others of its group, in the widgets too;
  // option 2 is checked for that below.
  form->Tp_st(1).setValue(true);
  form->Sesso_Sel.setListIndex(2);
  form->Campi.setSelected(3, true);
  form->Ordine.addItem("Neri");
  // The list keeps its items sorted: "Neri" lands at row 1, after "Bianchi", and not at the end,
  // so index 1 chooses the new item.
  form->Ordine.setListIndex(1);
  form->Nome_Stampante.setCaption("HP su Ufficio");
  // The model keeps the text with "\r\n" as given, while the widget reports plain "\n". If the
  // widget's text were written back, the carriage returns would be lost, which the last check
  // would catch.
  form->Note.setText("riga 1\r\nriga 2");
  form->Codice.setVisible(false);
  form->Sospesi.setHint("Nuovo suggerimento");
  const QString titleBefore = window.windowTitle();
  form->setCaption("NUOVO TITOLO");
  form->Scuola_Sel.setText("0003");

  // One event for each change of value or text, in the order of the calls. A widget signal echoed
  // to the model would add a second entry; adding an item, captions, hints and visibility log
  // nothing.
  EXPECT_EQ(form->log, (QStringList{"Change:Cod_In", "Click:Sospesi", "Click:Tp_st(1)", "Click:Sesso_Sel",
                                    "Click:Campi", "Click:Ordine", "Change:Note", "Change:Scuola_Sel"}));
  EXPECT_EQ(widgetOf<QLineEdit>(*view, form->Cod_In)->text(), "VERDI");
  EXPECT_TRUE(widgetOf<QCheckBox>(*view, form->Sospesi)->isChecked());
  EXPECT_TRUE(widgetOf<QRadioButton>(*view, form->Tp_st(1))->isChecked());
  EXPECT_FALSE(widgetOf<QRadioButton>(*view, form->Tp_st(2))->isChecked());
  EXPECT_EQ(widgetOf<QComboBox>(*view, form->Sesso_Sel)->currentIndex(), 2);
  EXPECT_TRUE(widgetOf<QListWidget>(*view, form->Campi)->item(3)->isSelected());
  auto* ordine = widgetOf<QListWidget>(*view, form->Ordine);
  EXPECT_EQ(ordine->count(), 4);
  EXPECT_EQ(ordine->item(1)->text(), "Neri");
  EXPECT_EQ(ordine->currentRow(), 1);
  EXPECT_EQ(widgetOf<QLabel>(*view, form->Nome_Stampante)->text(), "HP su Ufficio");
  EXPECT_EQ(widgetOf<QPlainTextEdit>(*view, form->Note)->toPlainText(), "riga 1\nriga 2");
  EXPECT_FALSE(view->widgetOf(form->Codice)->isVisible());
  // The label is a separate widget, so hiding the field has to hide it as well.
  EXPECT_FALSE(view->labelOf(form->Codice)->isVisible());
  EXPECT_EQ(view->widgetOf(form->Sospesi)->toolTip(), "Nuovo suggerimento");
  EXPECT_EQ(window.mdiArea()->subWindowList().first()->windowTitle(), "NUOVO TITOLO");
  EXPECT_EQ(window.windowTitle(), titleBefore);  // the main window keeps its own
  EXPECT_EQ(widgetOf<QComboBox>(*view, form->Scuola_Sel)->currentText(), "0003");
  // Nothing came back from the widgets.
  EXPECT_EQ(form->Cod_In.text(), "VERDI");
  EXPECT_EQ(form->Note.text(), "riga 1\r\nriga 2");
}

TEST_F(RenderTest, ALongerTextFromCodeIsShownWhole) {
  // QLineEdit cuts the text given to setText at its maxLength, so any limit meant for typing must
  // not shorten a text that comes from code.
  const QString longer(30, QLatin1Char('X'));
  form->Cod_In.setText(longer);
  EXPECT_EQ(widgetOf<QLineEdit>(*view, form->Cod_In)->text(), longer);
}

// Without a main window a modeless form is a window of its own.
TEST(RenderWithoutMainWindowTest, AModelessFormIsATopLevelWindow) {
  gui::QtHost host;
  auto owned = std::make_unique<SampleForm>(host);
  // The reference is taken before ownership moves to the host, as owned is empty after the move;
  // the form itself stays at the same address.
  SampleForm& form = *owned;
  host.showForm(std::move(owned));
  FormView* view = host.viewOf(form);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isWindow());
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle(), "MODULO DI PROVA");
}

}  // namespace

namespace {

// A text colour set by the form reaches the widget and survives the focus highlight; taking it away
// gives the usual colour back. A field out of the tab order still takes a click.
TEST_F(RenderTest, TextColourAndTabStopReachTheWidget) {
  QWidget* codice = view->widgetOf(form->Cod_In);
  const QColor usuale = codice->palette().color(QPalette::Active, QPalette::Text);
  // The colour is read as red, green, blue from the high byte down: 0xFF0000 is pure red.
  form->Cod_In.setForeColor(0xFF0000u);
  EXPECT_EQ(codice->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
  // Leaving the field and coming back takes the yellow highlight off and puts it on again; each
  // time the palette is set anew, and the text colour must be carried along.
  form->Cod_In.focus();
  form->Da_Data.focus();
  form->Cod_In.focus();
  EXPECT_EQ(codice->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
  // No value means no colour of its own, so the text returns to the one noted at the start, even
  // while the field is highlighted.
  form->Cod_In.setForeColor(std::nullopt);
  EXPECT_EQ(codice->palette().color(QPalette::Active, QPalette::Text), usuale);

  QWidget* data = view->widgetOf(form->Da_Data);
  EXPECT_EQ(data->focusPolicy(), Qt::StrongFocus);
  form->Da_Data.setTabStop(false);
  // StrongFocus accepts Tab and click; ClickFocus drops only the Tab part, so the person can still
  // enter the field with the mouse.
  EXPECT_EQ(data->focusPolicy(), Qt::ClickFocus);
  form->Da_Data.setTabStop(true);
  EXPECT_EQ(data->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
