/*
 * Shows two output dialogs through the Qt host and measures the widgets behind their controls, to
 * tell whether lines laid out in columns line up on screen. A test first fills the shared state,
 * through g() or array, then mostra hands the dialog to the host and widget finds the Qt object to
 * measure. Fixed pitch and equal advance widths are the proof.
 */
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "output/array_stampa.h"
#include "output/input_va.h"
#include "output/list_rec.h"
#include "platform/ambiente/ambiente.h"
#include "shell/globali.h"
#include "support/recording_printer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The shared dialogs whose lines are columns of fixed width, as the Qt host shows them.
class PassoFissoQtTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so dialogs close while the array and the environment
  // still exist.
  void TearDown() override { host.closeAllForms(); }

  shell::Globali& g() { return shell::globali(ambiente); }

  template <class F>
  F& mostra(std::unique_ptr<F> form) {
    // Taken before the move empties the pointer; it holds while the host keeps the form.
    F& f = *form;
    host.showForm(std::move(form));
    return f;
  }
  template <class W>
  W* widget(const platform::Form& form, const platform::Control& control) {
    // Null when the form has no view or the control's widget is not a W, so callers assert on it.
    gui::FormView* view = host.viewOf(form);
    return view == nullptr ? nullptr : qobject_cast<W*>(view->widgetOf(control));
  }
  // QFontInfo describes the font really in use; QFont would only repeat what was asked for.
  static bool passoFisso(const QWidget* w) { return w != nullptr && QFontInfo(w->font()).fixedPitch(); }

  // Declared before the host: a dialog still open at the end writes into them as it closes.
  output::Array_Stampa array;
  QTemporaryDir dir;
  gui::QtHost host{std::make_unique<support::RecordingPrinter>()};
  // Built from host and dir, so it has to be declared after both.
  platform::Ambiente ambiente{host,
                              {dir.filePath(QStringLiteral("BrondalReport.ini")), dir.path(), dir.path()}};
};

TEST_F(PassoFissoQtTest, TheCallersOwnLinesOfTheRecordPickerLineUp) {
  g().Modo_Chiamata = QStringLiteral("16");
  g().Par_Dialogo = QStringLiteral("22");
  // After the name, padded to 30, the heading and the row are 22 characters each: a bar and ten
  // places, twice.
  g().Valore_Lista = QStringLiteral("ROSSI MARIO").leftJustified(30) +
                     QStringLiteral("|Dal       |Al        ") + QStringLiteral("|01/09/2024|30/06/2025");
  auto& picker = mostra(std::make_unique<output::List_Rec>(ambiente));
  auto* lista = widget<QListWidget>(picker, picker.Lista);
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(picker.Lista.fixedPitch());
  EXPECT_TRUE(passoFisso(lista));
  ASSERT_EQ(lista->count(), 2);
  const QFontMetrics metriche(lista->font());
  EXPECT_EQ(metriche.horizontalAdvance(lista->item(0)->text()),
            metriche.horizontalAdvance(lista->item(1)->text()));
}

TEST_F(PassoFissoQtTest, TheOtherListKindsKeepTheDialogsFont) {
  g().Modo_Chiamata = QStringLiteral("7");
  auto& picker = mostra(std::make_unique<output::List_Rec>(ambiente));
  EXPECT_FALSE(picker.Lista.fixedPitch());
  auto* lista = widget<QListWidget>(picker, picker.Lista);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->font().family(), QWidget().font().family());
}

TEST_F(PassoFissoQtTest, TheHeadingAndTheEntriesOfTheValueInputLineUp) {
  g().Modo_Esecuzione = QStringLiteral("DS");
  array.Elenco_Righe[0][0] = QStringLiteral("1");
  // Fields of ten characters with no bars between them, so the two dates touch.
  array.Elenco_Righe[0][1] = QStringLiteral("1         0001      01/09/202430/06/2025A1        ATA");
  auto& dialogo = mostra(std::make_unique<output::Input_Va>(ambiente, array));
  auto* intestazione = widget<QLabel>(dialogo, dialogo.Intestazione);
  auto* lista = widget<QComboBox>(dialogo, dialogo.Lista_Righe);
  ASSERT_NE(intestazione, nullptr);
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(passoFisso(intestazione));
  EXPECT_TRUE(passoFisso(lista));
  // The drop-down list is a widget of its own, with its own font.
  EXPECT_TRUE(passoFisso(lista->view()));
  ASSERT_EQ(lista->count(), 1);
  // As many characters, as wide: every "|" of the entry stands under one of the heading.
  ASSERT_EQ(intestazione->text().size(), lista->itemText(0).size());
  EXPECT_EQ(QFontMetrics(intestazione->font()).horizontalAdvance(intestazione->text()),
            QFontMetrics(lista->font()).horizontalAdvance(lista->itemText(0)));
}

}  // namespace
