/*
 * Checks the manuals against the forms the program registers: a registered form has a manual
 * source, an enabled form entry of the menu has its built PDF, and the listed PDFs begin with the
 * title of their window. The fixture fills a menu through the registration function of the
 * application, so a newly registered form is covered by the first test without changes here. The
 * other two tests read the build's data folder, so the manuals must be built before they run.
 */
#include "app/feature_forms.h"
#include "attendance/credits/qvorgecd.h"
#include "attendance/finestre/parstfp.h"
#include "attendance/finestre/qvorsedi.h"
#include "attendance/finestre/qvortpor.h"
#include "attendance/finestre/qvortpre.h"
#include "attendance/punches/qvorgelb.h"
#include "attendance/prints/qvorstfp.h"
#include "platform/paths/paths.h"
#include "payroll/unemployment/qvststds.h"
#include "prints/budget/qvbistma.h"
#include "payroll/liquidations/qvstexli.h"
#include "prints/payroll/qvststst.h"
#include "prints/staff/qvdistdi.h"
#include "prints/students/qvalstal.h"
#include "returns/accessori/qvst_dma.h"
#include "returns/monthly/qvstdm10.h"
#include "shell/menu.h"
#include "support/ambiente_prova.h"
#include "support/manuali_prova.h"
#include "tools/iban/qvibiban.h"
#include "tools/xml_cleaner/ctrl_xml.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class Manuali : public support::TestConAmbiente {
 protected:
  // The menu is initialised before this body runs, although it is declared below, so the
  // registration receives a complete object.
  Manuali() { app::registerFeatureForms(menu); }
  shell::Menu_Principale menu{ambiente()};
};

TEST_F(Manuali, OgniFormRegistratoHaIlTestoDelSuoManuale) {
  // With no registered form the loop would check nothing and the test would still pass.
  ASSERT_FALSE(menu.Form_Registrati().isEmpty());
  for (const QString& codice : menu.Form_Registrati()) {
    // The forms whose manual bears another name: the TFR details open "QVSTGTFR.PDF".
    const QString nome = codice == QLatin1String("SCSTGTFR") ? QStringLiteral("QVSTGTFR") : codice;
    // The pattern accepts any extension but needs the whole base name before the dot: "QVDISTDI.*"
    // does not match a file called QVDISTDI2.txt.
    const QStringList sorgenti =
        QDir(support::cartellaSorgentiManuali()).entryList({nome + QStringLiteral(".*")}, QDir::Files);
    EXPECT_FALSE(sorgenti.isEmpty()) << codice.toStdString();
  }
}

TEST_F(Manuali, LaBuildHaIlManualeDiOgniVoceAttivaEDellaFinestraPrincipale) {
  // The main window is not an entry that opens a form, so its manual is put in the list by hand.
  QStringList attesi{QStringLiteral("QV__MENU.PDF")};
  for (const shell::Voce_Menu& v : shell::Tabella_Menu())
    if (v.azione == shell::Azione_Voce::Form && menu.Abilitata(v)) attesi << v.fileManuale;
  for (const QString& file : attesi) {
    // The name in the menu table may differ in case from the file on disk, so the path is looked
    // up without regard to case. A path that is missing or is a folder then fails isFile().
    const QString trovato =
        platform::paths::findCaseInsensitive(QDir(support::cartellaDatiBuild()).filePath(file));
    EXPECT_TRUE(QFileInfo(trovato).isFile()) << file.toStdString();
  }
}

// Each manual opens with the title of its window, as the person reads it on the window.
TEST_F(Manuali, OgniManualePortaIlTitoloDellaSuaFinestra) {
  // These windows are constructed but never shown or loaded, so a caption read below has to be set
  // by the constructor already. A window that sets its title while loading needs a literal in the
  // table instead.
  const prints::staff::QVDISTDI personale(ambiente());
  const prints::students::QVALSTAL alunni(ambiente(), QStringLiteral("E"));
  const prints::payroll::QVSTSTST stipendi(ambiente());
  // The caption compared below is the one for this mode.
  const prints::budget::QVBISTMA bilancio(ambiente(), prints::budget::Modo_Uscite);
  const returns::monthly::QVSTDM10 denunce(ambiente());
  const returns::accessori::QVST_DMA accessori(ambiente());
  const attendance::ParStFp parametri(ambiente());
  const attendance::QVOrTpOr moduli(ambiente());
  const attendance::QVORTPRE giustificativi(ambiente());
  const attendance::QVORSEDI sedi(ambiente());
  const attendance::gestione::QVORGELB timbrature(ambiente());
  const attendance::prints::QVORSTFP fogli(ambiente());
  const attendance::crediti::QVORGECD crediti(ambiente());
  const payroll::unemployment::QVSTSTDS disoccupazione(ambiente());
  const tools::Ctrl_Xml pulizia(ambiente());
  const tools::QVIBIBAN iban(ambiente());
  // A pair holds the file name and the title expected at its start. A new manual is checked for
  // its title only after it is added here, since this table is not derived from the menu.
  const std::pair<QString, QString> casi[] = {
      {QStringLiteral("QVBISTMA.PDF"), bilancio.caption()},
      // The document modes take their captions at their load.
      {QStringLiteral("QVBISTDO.PDF"), QStringLiteral("STAMPE PARAMETRICHE DA AREA NUOVO BILANCIO")},
      {QStringLiteral("QVBISTCC.PDF"), QStringLiteral("STAMPE PARAMETRICHE DA MANDATI DI PAGAMENTO")},
      {QStringLiteral("QVDISTDI.PDF"), personale.caption()},
      {QStringLiteral("QVALSTAL.PDF"), alunni.caption()},
      {QStringLiteral("QVSTSTST.PDF"), stipendi.caption()},
      {QStringLiteral("QVSTEXLI.PDF"), payroll::liquidations::QVSTEXLI(ambiente(), QStringLiteral("X")).caption()},
      {QStringLiteral("QVSTDM10.PDF"), denunce.caption()},
      {QStringLiteral("QVST_DMA.PDF"), accessori.caption()},
      {QStringLiteral("ParStFp.PDF"), parametri.caption()},
      {QStringLiteral("QVOrTpOr.PDF"), moduli.caption()},
      {QStringLiteral("QVORTPRE.PDF"), giustificativi.caption()},
      {QStringLiteral("QVORSEDI.PDF"), sedi.caption()},
      {QStringLiteral("QVORGELB.PDF"), timbrature.caption()},
      {QStringLiteral("QVORSTFP.PDF"), fogli.caption()},
      {QStringLiteral("QVORGECD.PDF"), crediti.caption()},
      {QStringLiteral("QVSTSTDS.PDF"), disoccupazione.caption()},
      {QStringLiteral("Ctrl_Xml.PDF"), pulizia.caption()},
      {QStringLiteral("QVIBIBAN.PDF"), iban.caption()},
      {QStringLiteral("QV__MENU.PDF"), QStringLiteral("Brondal Report - Menu principale, accesso e utenti")},
  };
  for (const auto& [file, titolo] : casi) {
    // The name is joined to the folder as written, without the case-insensitive lookup of the test
    // above, so on a case-sensitive file system "ParStFp.PDF" must be spelled exactly so.
    const QString testo = support::testoPdfCompatto(QDir(support::cartellaDatiBuild()).filePath(file));
    // The title goes through compatto() because the text of the PDF comes back compacted too. It
    // must stand at the very start: a title found further on fails, and the first 80 characters
    // are printed to show what was there.
    EXPECT_TRUE(testo.startsWith(support::compatto(titolo)))
        << file.toStdString() << ": " << testo.left(80).toStdString();
  }
}

}  // namespace
