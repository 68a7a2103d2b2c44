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
  // A month and its year: the year goes on with the month and shares its label.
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
  // The box whose value belongs to the check box at its left.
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
      {&form->Anno_Pre, "Periodo precedente"},
      {&form->Note, "Note in calce"},
      {&form->Sotto, "Sottocodice"},
      {&form->Uscita, "Lunedi"},
      {&form->Intestazione_L1, "L1"},
      {&form->Vis_Servizi, "Servizi"},
      {&form->Cod_In, "Da Cognome"},
      {&form->Intesta_Stampa, "Descrizione che comparirà nella lista delle stampe"},
      {&form->Segno_1, "Altri Dati da: 1"},
      {&form->Segno_2, "Altri Dati da: 2"},
      {&form->Riga, "Riga di intestazione"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->displayName().toStdString());
    EXPECT_EQ(nameOf(*c.box), QString::fromUtf8(c.name));
  }
}

// The code changes the label: the box's name follows it.
TEST_F(BoxNamesTest, TheNameFollowsTheLabelsCaption) {
  form->Lb_Data.setCaption(QStringLiteral("Data Esecutività"));
  EXPECT_EQ(nameOf(form->Data_Stampa), QStringLiteral("Data Esecutività"));
  form->Lb_Data.setCaption(QStringLiteral("Data di Stampa"));
  EXPECT_EQ(nameOf(form->Data_Stampa), QStringLiteral("Data di Stampa"));
}

}  // namespace
