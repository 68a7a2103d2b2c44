// The listing of fixture runs byte for byte: the file with "|" and with TAB, the preview of a
// generation (two employees, a page break inside one of them, a title longer than the line) and of
// a simulation.

#include "payroll/tfr_details/scstgtfr.h"

#include "prova_tfr.h"
#include "support/oro_prova.h"
#include "support/video_prova.h"

#include <QFile>

namespace payroll::tfr_details {
namespace {

using prova_tfr::Dip;
namespace mb = platform::mb;

const QString kCartellaOro = QStringLiteral(BRONDAL_TEST_DATA "/payroll/tfr_details");
// The first six characters, "ZT1 - ", are the level's key and a separator. The constructor stores
// only what follows them as the description, and the preview test chooses the whole text, so the
// prefix must stay six characters long.
const QString kQualificaLunga = QStringLiteral(
    "ZT1 - COLLABORATORE SCOLASTICO DI PROVA CON UNA DESCRIZIONE "
    "MOLTO LUNGA PER IL TITOLO DEL PROSPETTO");

class OroTfr : public prova_tfr::ProvaTfr {
 protected:
  OroTfr() {
    db().execute(QStringLiteral("INSERT INTO tb_cnl_cod_liv (fs_liv_id, fs_liv_desc) VALUES ('ZT1', ?)"),
                 {kQualificaLunga.mid(6)});
    paga(QStringLiteral("ZT1"), 18000, 600);
    // A second pay row from 01/01/2011 makes the five-year service cross a change of pay inside
    // one listing.
    paga(QStringLiteral("ZT1"), 19200, 630, QStringLiteral("01/01/2011"));
    // Each year of the service gets its CIA row, with another amount for 2012. A missing year can
    // bring up a message that these tests have no answer for.
    for (const char* a : {"2008", "2009", "2010", "2011"})
      cia(QStringLiteral("ZT1"), QString::fromLatin1(a), 90);
    cia(QStringLiteral("ZT1"), QStringLiteral("2012"), 95);
    db().execute(QStringLiteral("INSERT INTO tb_sti_ivc VALUES ('2010', '07', 'ZT1', 12.34)"));
    dipendente(Dip, QStringLiteral("ZZTFRUNO"));
    dipendente(QStringLiteral("9T0002"), QStringLiteral("ZZTFRDUE"));
    // Five years of one service: sixty rows, more than a page.
    servizio(Dip, QStringLiteral("000001"), QStringLiteral("01/01/2008"), QStringLiteral("31/12/2012"));
    // The second employee differs on purpose: 24 hours instead of a full week, a service that
    // starts and ends inside one year, and two absences with different codes.
    servizio(QStringLiteral("9T0002"), QStringLiteral("000001"), QStringLiteral("01/10/2011"),
             QStringLiteral("20/12/2011"), QStringLiteral("ZT1"), 24);
    assenza(QStringLiteral("9T0002"), QStringLiteral("10/10/2011"), QStringLiteral("19/10/2011"),
            QStringLiteral("ASPNR"));
    assenza(QStringLiteral("9T0002"), QStringLiteral("14/11/2011"), QStringLiteral("18/11/2011"),
            QStringLiteral("MAL"), QStringLiteral("ASM"), 5, 100);
  }
  SCSTGTFR& apri() {
    auto form = std::make_unique<SCSTGTFR>(ambiente());
    // The reference is taken before the pointer is moved into the host, which then owns the form.
    // Callers may use it only while the host keeps the form.
    SCSTGTFR& f = *form;
    host().showForm(std::move(form));
    // Both surnames fall inside this range, since "ZZTFRDUE" and "ZZTFRUNO" sort between "ZZTFR"
    // and "ZZTFRZ". Another employee of this fixture must stay within it to be listed.
    f.Cod_In.setText(QStringLiteral("ZZTFR"));
    f.Cod_Fi.setText(QStringLiteral("ZZTFRZ"));
    f.Da_Dt.setText(QStringLiteral("01/01/2008"));
    f.A_Dt.setText(QStringLiteral("31/12/2012"));
    f.Incl_Ria.setValue(1);
    f.Riduci_CIA.setValue(1);
    return f;
  }
  QByteArray file(const QString& separatore) {
    SCSTGTFR& f = apri();
    EXPECT_TRUE(f.dstampa(2).click());
    EXPECT_TRUE(f.Sep_Campo.focus());
    // The separator is typed as a decimal character code: "124" gives the bar and "9" gives TAB.
    // Focus enters the field before the text and leaves after it, as with a person typing, so the
    // field is finished with before CmdOk.
    f.Sep_Campo.setText(separatore);
    f.Cod_In.focus();
    const QString percorso = prova.cartella() + QStringLiteral("/Dett_Trf.txt");
    // The answers are queued before the click, because the click runs the whole generation with
    // its dialogs and the file is read straight after it.
    host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
    host().answerSaveFile(percorso);
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    EXPECT_TRUE(f.CmdOk.click());
    QFile in(percorso);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
  }
  // The preview comes as a list of lines, so it is joined into the bytes of a text file with a
  // line feed after the last line too. An empty list gives a single line feed.
  static QByteArray unisci(const QStringList& righe) { return righe.join(QLatin1Char('\n')).toUtf8() + '\n'; }
};

TEST_F(OroTfr, FileConBarra) {
  support::confrontaOroRighe(kCartellaOro, QStringLiteral("dett_trf_barra.txt"), file(QStringLiteral("124")));
}

TEST_F(OroTfr, FileConTab) {
  const QByteArray dati = file(QStringLiteral("9"));
  // The leading TAB shows that a line opens with a separator, before its first column.
  EXPECT_TRUE(dati.startsWith("\tAnno\tMe\t"));
  support::confrontaOroRighe(kCartellaOro, QStringLiteral("dett_trf_tab.txt"), dati);
}

TEST_F(OroTfr, AnteprimaGenerazioneConQualificaLunga) {
  SCSTGTFR& f = apri();
  ASSERT_TRUE(f.Qualifica_Sel.choose(kQualificaLunga));
  host().answerMessage(mb::Yes, QStringLiteral("Prosegui ?"));
  ASSERT_TRUE(f.CmdOk.click());
  const QStringList righe = support::chiudiVideo(host());
  // The title's first 132 characters take the place of the third rule.
  ASSERT_GT(righe.size(), 3);
  EXPECT_TRUE(righe.at(2).startsWith(QStringLiteral("Prospetto Dettagli TFR Da Data: 01/01/2008")));
  support::confrontaOroRighe(kCartellaOro, QStringLiteral("video_generazione.txt"), unisci(righe));
}

TEST_F(OroTfr, AnteprimaSimulazione) {
  SCSTGTFR& f = apri();
  f.Simula.setValue(1);
  // These dates replace the five years set by apri(), leaving the twelve months from September to
  // August.
  f.Da_Dt.setText(QStringLiteral("01/09/2011"));
  f.A_Dt.setText(QStringLiteral("31/08/2012"));
  ASSERT_TRUE(f.CmdOk.click());
  support::confrontaOroRighe(kCartellaOro, QStringLiteral("video_simulazione.txt"),
                             unisci(support::chiudiVideo(host())));
}

}  // namespace
}  // namespace payroll::tfr_details
