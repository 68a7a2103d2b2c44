// The DL 86/88 bis declarations on the PDF printer, read back with pdftotext: each declaration on
// sheets of its own, the lines past a landscape sheet on the next one, and no line lost against the
// same run to a file.

#include "prova_disoccupazione.h"

#include "gui/qt_printer.h"
#include "support/stampante_pdf_prova.h"

#include <QProcess>
#include <QTemporaryDir>

namespace prova_disoccupazione {
namespace {

voved::OpzioniDemo opzioniStampaDisoccupazione() {
  voved::OpzioniDemo o;
  o.areeSuccessive = true;
  return o;
}

class StampaDisoccupazione : public ProvaDisoccupazione {
 protected:
  StampaDisoccupazione() : ProvaDisoccupazione(opzioniStampaDisoccupazione()) {}
  void SetUp() override {
    ProvaDisoccupazione::SetUp();
    support::usaStampantePdf(host(), ambiente(), stampante);
  }

  // The demo's staff "DISOCCUPATI" on the DL 86/88 bis up to December, through output `uscita`.
  void esegui(int uscita, const QString& percorso) {
    QVSTSTDS& f = apri();
    f.Cod_In.focus();
    f.Cod_In.setText(QStringLiteral("DISOCCUPATI"));
    f.Pilota.setValue(0);
    f.Mese_Sel.setListIndex(11);
    f.dstampa(uscita).click();
    host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
      return m.text.contains(QStringLiteral("orientamento")) ? mb::Yes : mb::Ok;
    });
    host().answerSaveFile(percorso);
    ASSERT_TRUE(f.CmdOk.click());
    host().closeForm(f);
  }

  gui::QtPrinter stampante;
};

TEST_F(StampaDisoccupazione, OgniDichiarazioneSuiSuoiFogliSenzaRighePerse) {
  parametriProposti(anno);
  QTemporaryDir dir;
  const QString testo = dir.filePath(payroll::unemployment::File_DL86);
  esegui(2, testo);
  const QString pdf = dir.filePath(QStringLiteral("Modello_86_88_BIS.pdf"));
  esegui(0, pdf);
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QString letto = QString::fromUtf8(p.readAllStandardOutput());
  const QStringList fogli = letto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  // As many declarations as the file holds (one per employee), each beginning on a sheet of its own.
  const QString intestazione = QStringLiteral("Mod. DL86/88 bis");
  const qsizetype attese = QString::fromLatin1(contenuto(testo)).count(intestazione);
  EXPECT_GE(attese, 5);
  int dichiarazioni = 0;
  for (const QString& foglio : fogli)
    if (foglio.trimmed().startsWith(QStringLiteral("ANNO ") + anno)) ++dichiarazioni;
  EXPECT_EQ(dichiarazioni, attese);
  EXPECT_EQ(letto.count(intestazione), attese);
  // Every line the file holds is on some sheet, in the same order.
  const QStringList righeFile = QString::fromLatin1(contenuto(testo)).split(QStringLiteral("\r\n"));
  const QString semplice = letto.simplified();
  qsizetype da = 0;
  for (const QString& riga : righeFile) {
    const QString attesa = riga.simplified();
    if (attesa.isEmpty()) continue;
    const qsizetype dove = semplice.indexOf(attesa, da);
    ASSERT_GE(dove, 0) << "\"" << attesa.toStdString() << "\" is not in the PDF after character " << da;
    da = dove + attesa.size();
  }
  for (const char* atteso : {"-COGNOME:DISOCCUPATI -NOME:ANNA", "-COGNOME:DISOCCUPATI -NOME:DARIO",
                             "E - DATI RELATIVI AI PERIODI DI LAVORO"})
    EXPECT_TRUE(semplice.contains(QString::fromLatin1(atteso))) << atteso;
}

}  // namespace
}  // namespace prova_disoccupazione
