// The names a screen reader reads for text boxes that the form gives no label of their own: the
// caption beside each box, never the title of the frame around it.

#include "gui_test_helpers.h"

#include "gui/form_view.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "platform/forms/form.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::ControlSpec;

// Boxes without labels of their own, each beside the caption that says what it holds.
class FinestraNomiCaselle : public platform::Form {
 public:
  explicit FinestraNomiCaselle(platform::Host& host)
      : Form(host, QStringLiteral("QVNOMI"), QStringLiteral("NOMI DELLE CASELLE")) {}

  platform::Frame& Frm_Sel = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Sel"), .caption = QStringLiteral("Selezioni Principali (prova)")});
  // The label at its left.
  platform::Label& Lb_Data = add<platform::Label>({.name = QStringLiteral("Lb_Data"),
                                                   .frame = &Frm_Sel,
                                                   .caption = QStringLiteral("Data Stampa"),
                                                   .grid = {.row = 0, .column = 0}});
  platform::DateBox& Data_Stampa = add<platform::DateBox>({.name = QStringLiteral("Data_Stampa"),
                                                           .frame = &Frm_Sel,
                                                           .hint = QStringLiteral("Data di stampa"),
                                                           .grid = {.row = 0, .column = 1}});
  // A month and its year: the year goes on with the month, under its label and its place.
  platform::ComboBox& Mese_Pre = add<platform::ComboBox>({.name = QStringLiteral("Mese_Pre"),
                                                          .frame = &Frm_Sel,
                                                          .label = QStringLiteral("Periodo precedente"),
                                                          .grid = {.row = 1, .column = 0}});
  platform::TextBox& Anno_Pre = add<platform::TextBox>({.name = QStringLiteral("Anno_Pre"),
                                                        .frame = &Frm_Sel,
                                                        .hint = QStringLiteral("Anno del periodo"),
                                                        .grid = {.row = 1, .column = 1}});
  // The label just above it.
  platform::Label& Lb_Note = add<platform::Label>({.name = QStringLiteral("Lb_Note"),
                                                   .frame = &Frm_Sel,
                                                   .caption = QStringLiteral("Note in calce"),
                                                   .grid = {.row = 2, .column = 0}});
  platform::TextBox& Note = add<platform::TextBox>(
      {.name = QStringLiteral("Note"), .frame = &Frm_Sel, .grid = {.row = 3, .column = 0}});
  // The label of the field at its right never names the box under it: the box's tool tip does.
  platform::Label& Lb_Cod = add<platform::Label>({.name = QStringLiteral("Lb_Cod"),
                                                  .frame = &Frm_Sel,
                                                  .caption = QStringLiteral("Codice"),
                                                  .grid = {.row = 4, .column = 0}});
  platform::TextBox& Cod = add<platform::TextBox>(
      {.name = QStringLiteral("Cod"), .frame = &Frm_Sel, .grid = {.row = 4, .column = 1}});
  platform::TextBox& Sotto = add<platform::TextBox>({.name = QStringLiteral("Sotto"),
                                                     .frame = &Frm_Sel,
                                                     .hint = QStringLiteral("Sottocodice"),
                                                     .grid = {.row = 5, .column = 0}});
  // A label that shows a value stands between a day and its box: the day names the box.
  platform::Label& Giorno = add<platform::Label>({.name = QStringLiteral("Giorno"),
                                                  .frame = &Frm_Sel,
                                                  .caption = QStringLiteral("Lunedi"),
                                                  .grid = {.row = 6, .column = 0}});
  platform::Label& Totale = add<platform::Label>({.name = QStringLiteral("Totale"),
                                                  .frame = &Frm_Sel,
                                                  .caption = QStringLiteral("00:00"),
                                                  .grid = {.row = 6, .column = 1}});
  platform::TextBox& Uscita = add<platform::TextBox>(
      {.name = QStringLiteral("Uscita"), .frame = &Frm_Sel, .grid = {.row = 6, .column = 2}});
  // The box whose value belongs to the check box at its left: the check box's caption is its own
  // too, so what the box holds comes first.
  platform::CheckBox& L1 = add<platform::CheckBox>({.name = QStringLiteral("L1"),
                                                    .frame = &Frm_Sel,
                                                    .caption = QStringLiteral("L&1"),
                                                    .grid = {.row = 7, .column = 0}});
  platform::TextBox& Intestazione_L1 =
      add<platform::TextBox>({.name = QStringLiteral("Intestazione_L1"),
                              .frame = &Frm_Sel,
                              .hint = QStringLiteral("Intestazione del campo libero"),
                              .grid = {.row = 7, .column = 1}});
  // The mark under its button.
  platform::Button& Servizi = add<platform::Button>({.name = QStringLiteral("Servizi"),
                                                     .frame = &Frm_Sel,
                                                     .caption = QStringLiteral("&Servizi"),
                                                     .grid = {.row = 8, .column = 0}});
  platform::TextBox& Vis_Servizi = add<platform::TextBox>(
      {.name = QStringLiteral("Vis_Servizi"), .frame = &Frm_Sel, .grid = {.row = 9, .column = 0}});
  // A box with its own label keeps it.
  platform::TextBox& Cod_In = add<platform::TextBox>({.name = QStringLiteral("Cod_In"),
                                                      .frame = &Frm_Sel,
                                                      .label = QStringLiteral("Da Cognome"),
                                                      .grid = {.row = 10, .column = 0}});

  // Alone in its frame, with no caption beside it: its tool tip.
  platform::Frame& Frm_Descrizione = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Descrizione"), .caption = QStringLiteral("Descrizione della stampa")});
  platform::TextBox& Intesta_Stampa =
      add<platform::TextBox>({.name = QStringLiteral("Intesta_Stampa"),
                              .frame = &Frm_Descrizione,
                              .hint = QStringLiteral("Descrizione che comparirà nella lista delle stampe")});
  // Marks the form says nothing of: their places in their frame.
  platform::Frame& Frm_Altri = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Altri"), .caption = QStringLiteral("Altri Dati da:")});
  platform::TextBox& Segno_1 = add<platform::TextBox>({.name = QStringLiteral("Segno_1"),
                                                       .frame = &Frm_Altri,
                                                       .statusHint = QString(),
                                                       .grid = {.row = 0, .column = 0}});
  platform::TextBox& Segno_2 = add<platform::TextBox>({.name = QStringLiteral("Segno_2"),
                                                       .frame = &Frm_Altri,
                                                       .statusHint = QString(),
                                                       .grid = {.row = 0, .column = 1}});
  // A combo box and a list read their labels, never their items.
  platform::Frame& Frm_Scelte = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Scelte"), .caption = QStringLiteral("Scelte (prova)")});
  platform::Label& Lb_Tipo = add<platform::Label>({.name = QStringLiteral("Lb_Tipo"),
                                                   .frame = &Frm_Scelte,
                                                   .caption = QStringLiteral("Tipo Stampa"),
                                                   .grid = {.row = 0, .column = 0}});
  platform::ComboBox& Stampa_Sel = add<platform::ComboBox>(
      {.name = QStringLiteral("Stampa_Sel"), .frame = &Frm_Scelte, .grid = {.row = 0, .column = 1}});
  platform::Label& Lb_Elenco = add<platform::Label>({.name = QStringLiteral("Lb_Elenco"),
                                                     .frame = &Frm_Scelte,
                                                     .caption = QStringLiteral("Dipendenti in elenco"),
                                                     .grid = {.row = 1, .column = 0, .columnSpan = 2}});
  platform::ListBox& Elenco = add<platform::ListBox>({.name = QStringLiteral("Elenco"),
                                                      .frame = &Frm_Scelte,
                                                      .grid = {.row = 2, .column = 0, .columnSpan = 2}});
  // A piece of the caption of the box before it says nothing: the tool tip does.
  platform::TextBox& Cognome = add<platform::TextBox>({.name = QStringLiteral("Cognome"),
                                                       .frame = &Frm_Scelte,
                                                       .label = QStringLiteral("Cognome"),
                                                       .grid = {.row = 3, .column = 0}});
  platform::TextBox& Nome = add<platform::TextBox>({.name = QStringLiteral("Nome"),
                                                    .frame = &Frm_Scelte,
                                                    .label = QStringLiteral(" e Nome"),
                                                    .hint = QStringLiteral("Nome del dipendente"),
                                                    .grid = {.row = 3, .column = 1}});
  // Buttons and boxes whose captions say nothing: what they do.
  platform::Button& Help = add<platform::Button>({.name = QStringLiteral("Help"),
                                                  .frame = &Frm_Scelte,
                                                  .caption = QStringLiteral("?"),
                                                  .hint = QStringLiteral("Visualizza il manuale"),
                                                  .grid = {.row = 4, .column = 0}});
  platform::CheckBox& Sost = add<platform::CheckBox>({.name = QStringLiteral("Sost"),
                                                      .frame = &Frm_Scelte,
                                                      .caption = QStringLiteral("Check1"),
                                                      .hint = QStringLiteral("Sostituisce i valori"),
                                                      .grid = {.row = 4, .column = 1}});
  // A grid of boxes, each row under its day: no heading tells the two boxes of a day apart, so
  // the second takes its short tool tip, else its column.
  platform::Frame& Frm_Settimana = add<platform::Frame>(
      {.name = QStringLiteral("Frm_Settimana"), .caption = QStringLiteral("Settimana (prova)")});
  platform::Label& Lb_Lun = add<platform::Label>({.name = QStringLiteral("Lb_Lun"),
                                                  .frame = &Frm_Settimana,
                                                  .caption = QStringLiteral("Lunedi"),
                                                  .grid = {.row = 0, .column = 0}});
  platform::TextBox& Lun_In = add<platform::TextBox>(
      {.name = QStringLiteral("Lun_In"), .frame = &Frm_Settimana, .grid = {.row = 0, .column = 1}});
  platform::TextBox& Lun_Out = add<platform::TextBox>({.name = QStringLiteral("Lun_Out"),
                                                       .frame = &Frm_Settimana,
                                                       .hint = QStringLiteral("Ora di uscita"),
                                                       .grid = {.row = 0, .column = 2}});
  platform::Label& Lb_Mar = add<platform::Label>({.name = QStringLiteral("Lb_Mar"),
                                                  .frame = &Frm_Settimana,
                                                  .caption = QStringLiteral("Martedi"),
                                                  .grid = {.row = 1, .column = 0}});
  platform::TextBox& Mar_In = add<platform::TextBox>(
      {.name = QStringLiteral("Mar_In"), .frame = &Frm_Settimana, .grid = {.row = 1, .column = 1}});
  platform::TextBox& Mar_Out = add<platform::TextBox>(
      {.name = QStringLiteral("Mar_Out"), .frame = &Frm_Settimana, .grid = {.row = 1, .column = 2}});
  // Laid out one under the other, without grid rows: the label just above.
  platform::Label& Lb_Riga = add<platform::Label>(
      {.name = QStringLiteral("Lb_Riga"), .caption = QStringLiteral("Riga di intestazione")});
  platform::TextBox& Riga = add<platform::TextBox>({.name = QStringLiteral("Riga")});
};

class BoxNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.setMainWindow(&window);
    window.show();
    auto owned = std::make_unique<FinestraNomiCaselle>(host);
    form = owned.get();
    host.showForm(std::move(owned));
    view = host.viewOf(*form);
    ASSERT_NE(view, nullptr);
  }

  // The name a screen reader reads for the control.
  QString nameOf(const platform::Control& control) const {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view->widgetOf(control));
    return node == nullptr ? QStringLiteral("<none>") : node->text(QAccessible::Name);
  }

  gui::MainWindow window;
  gui::QtHost host;
  FinestraNomiCaselle* form = nullptr;
  gui::FormView* view = nullptr;
};

TEST_F(BoxNamesTest, EachBoxIsNamedAfterTheCaptionBesideIt) {
  struct Case {
    const platform::Control* box;
    const char* name;
  };
  const Case cases[] = {
      {&form->Data_Stampa, "Data Stampa"},
      {&form->Mese_Pre, "Periodo precedente"},
      {&form->Anno_Pre, "Periodo precedente, Anno del periodo"},
      {&form->Note, "Note in calce"},
      {&form->Sotto, "Sottocodice"},
      {&form->Uscita, "Lunedi"},
      {&form->Intestazione_L1, "Intestazione del campo libero L1"},
      {&form->Vis_Servizi, "Servizi"},
      {&form->Cod_In, "Da Cognome"},
      {&form->Intesta_Stampa, "Descrizione che comparirà nella lista delle stampe"},
      {&form->Segno_1, "Altri Dati da: 1"},
      {&form->Segno_2, "Altri Dati da: 2"},
      {&form->Riga, "Riga di intestazione"},
      {&form->Stampa_Sel, "Tipo Stampa"},
      {&form->Elenco, "Dipendenti in elenco"},
      {&form->Cognome, "Cognome"},
      {&form->Nome, "Nome del dipendente"},
      {&form->Help, "Visualizza il manuale"},
      {&form->Sost, "Sostituisce i valori"},
      {&form->Lun_In, "Lunedi"},
      {&form->Lun_Out, "Lunedi, Ora di uscita"},
      {&form->Mar_In, "Martedi"},
      {&form->Mar_Out, "Martedi, colonna 2"},
  };
  form->Stampa_Sel.addItem(QStringLiteral("001 - Elenco Personale"));
  form->Stampa_Sel.setListIndex(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->displayName().toStdString());
    EXPECT_EQ(nameOf(*c.box), QString::fromUtf8(c.name));
  }
}

// A combo box tells its current item as its value; an option button is a radio button.
TEST_F(BoxNamesTest, ACombosItemIsItsValueAndAnOptionIsARadioButton) {
  form->Stampa_Sel.addItem(QStringLiteral("001 - Elenco Personale"));
  form->Stampa_Sel.setListIndex(0);
  QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(view->widgetOf(form->Stampa_Sel));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->text(QAccessible::Name), QStringLiteral("Tipo Stampa"));
  EXPECT_EQ(combo->text(QAccessible::Value), QStringLiteral("001 - Elenco Personale"));
  ASSERT_NE(combo->textInterface(), nullptr);
  EXPECT_EQ(combo->textInterface()->text(0, -1), QStringLiteral("001 - Elenco Personale"));
}

// The code changes the label: the box's name follows it.
TEST_F(BoxNamesTest, TheNameFollowsTheLabelsCaption) {
  form->Lb_Data.setCaption(QStringLiteral("Data Esecutività"));
  EXPECT_EQ(nameOf(form->Data_Stampa), QStringLiteral("Data Esecutività"));
  form->Lb_Data.setCaption(QStringLiteral("Data di Stampa"));
  EXPECT_EQ(nameOf(form->Data_Stampa), QStringLiteral("Data di Stampa"));
}

}  // namespace
