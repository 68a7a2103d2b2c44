/*
 * Feeds damaged copies of the element names file to the XML line builder and to whole runs of the
 * window. Each copy is written over the file that the fixture's window reads, then read once
 * directly to learn whether the reader accepts it. That result decides what is expected: lines
 * that agree with the names read, or a run that leaves no trace.
 */
#include "payroll/liquidations/file_xml_liquidazioni.h"
#include "prova_liquidazioni.h"
#include "support/mutazioni.h"

namespace prova_liquidazioni {

namespace {

QByteArray vocabolarioInstallato() {
  QFile file(QStringLiteral(BRONDAL_TEST_DATA "/../../data/Elementi.txt"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

class VocabolarioDanneggiato : public ProvaLiquidazioni {
 protected:
  // Truncating drops the previous copy, which may have been longer. The file is closed when the
  // function returns, so the reader that follows sees all the bytes.
  void scrivi(const QByteArray& dati) {
    QFile file(fileElementi());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(dati);
  }
  // The register as ordered text, one entry per row, so that two snapshots can be compared with a
  // plain ==.
  QStringList registro() {
    QStringList righe;
    for (platform::db::Recordset rs = ambiente().connessione().query(
             QStringLiteral("SELECT fs_ced_mese, fi_ced_prog, fs_ced_nom_file FROM tb_sti_reg_ced ORDER BY 1, 2"));
         !rs.eof(); rs.moveNext())
      righe << rs.text(QStringLiteral("fs_ced_mese")) + rs.text(QStringLiteral("fi_ced_prog")) +
                   rs.text(QStringLiteral("fs_ced_nom_file"));
    return righe;
  }
};

// The line builder over damaged copies of the shipped file: every name that can be read is used, a
// code without one gives an empty line; a file the reader refuses gives no names at all.
TEST_F(VocabolarioDanneggiato, RigheDiOgniCopia) {
  const QByteArray sano = vocabolarioInstallato();
  ASSERT_FALSE(sano.isEmpty());
  QVSTEXLI& x = apri(QStringLiteral("X"), {});
  QVSTEXLI& p = apri(QStringLiteral("P"), {});
  support::Per_Ogni_Danno(support::Mutatore(sano), 300, [&](const support::Mutazione& m) {
    scrivi(m.dati);
    returns::monthly::Vocabolario_Emens v;
    try {
      v = returns::monthly::Vocabolario_Emens::Leggi(fileElementi());
    } catch (const platform::Errore& e) {
      // A refusal must carry this one error number. The return leaves only the lambda, and the
      // loop goes on with the next copy.
      EXPECT_EQ(e.numero(), platform::codici::FormatoFileNonValido);
      return;
    }
    x.Stato.Vocabolario = v;
    p.Stato.Vocabolario = v;
    for (int k = 1; k <= 29; ++k) {
      // Codes are three digits wide: 7 becomes 007.
      const QString codice = QString::number(k).rightJustified(3, QLatin1Char('0'));
      for (QVSTEXLI* f : {&x, &p}) {
        const int sezione = f == &x ? returns::monthly::Tabella_Liquidazioni : returns::monthly::Tabella_Pre1996;
        // The expected name comes from the damaged vocabulary itself, so a name altered by the
        // damage must appear altered in the line too. Mode X looks in one section, mode P in the
        // other.
        const QString nome = v.Nome(sezione, codice);
        QString riga;
        payroll::liquidations::Crea_Riga_XML(*f, codice, 1, 2, QStringLiteral("1"), riga);
        if (nome.isEmpty())
          EXPECT_TRUE(riga.isEmpty()) << codice.toStdString();
        else
          EXPECT_TRUE(riga.trimmed().startsWith(QLatin1Char('<') + nome + QLatin1Char('>'))) << codice.toStdString();
      }
    }
  });
}

// Whole runs of mode "X" over a few damaged copies: no crash; a copy the reader refuses stops the
// run before anything is written, with the register as it was.
TEST_F(VocabolarioDanneggiato, CorseDelModoX) {
  const QByteArray sano = vocabolarioInstallato();
  host().answerAnyMessage([](const auto&) { return mb::Ok; });
  const QString uscita = prova.cartella() + QStringLiteral("/uscita/");
  support::Per_Ogni_Mutazione(support::Mutatore(sano), 12, [&](const support::Mutazione& m) {
    scrivi(m.dati);
    bool rifiutato = false;
    try {
      returns::monthly::Vocabolario_Emens::Leggi(fileElementi());
    } catch (const platform::Errore&) {
      rifiutato = true;
    }
    const QStringList prima = registro();
    // Output of an earlier copy has to go, or the check for the XML folder below could find it.
    QDir(uscita).removeRecursively();
    QVSTEXLI& f = apri(QStringLiteral("X"), payroll::liquidations::Estensioni_Predefinite());
    f.Arrays.Parametri_Form[4] = uscita;
    f.dstampa(1).setValue(true);
    f.Da_Mese_Sel.setListIndex(2);
    f.Sposta_Su_Mese.setListIndex(2);
    f.Cod_In.setText(QStringLiteral("ROSSI"));
    f.Cod_Fi.setText(QStringLiteral("ROSSINI"));
    f.Scuola_Sel.setListIndex(f.Scuola_Sel.listCount() - 1);
    // Not a simulation, so the register would be open to change and its comparison means
    // something.
    f.Simulazione.setValue(0);
    f.CmdOk.click();
    pagineVideo();
    host().closeForm(f);
    // An empty file must leave the register alone too, but only a refusal is also required to
    // create no XML folder. For the remaining copies, getting through the run is the test.
    if (rifiutato || m.dati.isEmpty()) {
      EXPECT_EQ(registro(), prima);
      if (rifiutato) {
        EXPECT_FALSE(QDir(uscita + QStringLiteral("XML")).exists());
      }
    }
  });
}

}  // namespace prova_liquidazioni
