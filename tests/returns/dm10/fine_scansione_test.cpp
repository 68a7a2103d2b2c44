// The end of a scan by job and device: what is printed, which files are written and closed, and
// where a stop ends it.

#include "returns/monthly/fine_scansione.h"

#include "output/dispositivo.h"
#include "platform/text/codec.h"
#include "returns/elenco/prova_elenco.h"

#include <QStringList>

namespace {

using namespace returns::monthly;

class FineScansione : public prova_elenco::TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    esegui(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('990001', 'ROSSI', 'MARIO')"));
    azioni.Scrivi_Files_DM10 = [this] {
      eventi << QStringLiteral("DM10");
      return true;
    };
    azioni.Genera_File_Definitivo_DMA = [this](QString& z2) {
      eventi << QStringLiteral("DMA");
      z2 = QStringLiteral("Z2");
      // The flag is read when the action runs, so a test can change it after SetUp and between two
      // ends.
      return dmaRiuscito;
    };
    azioni.Stampa_Righe_Distinte_Z2 = [this](const QString& z2) { eventi << QStringLiteral("Stampa ") + z2; };
    azioni.Totali.Mostra_VerDm10 = [this](Totali_Elenco&) { eventi << QStringLiteral("VerDm10"); };
    // Leaves no entry in `eventi`: this action shows only through its text in the printed lines.
    azioni.Totali.Prepara_Riga_Totali_da_DMA = [](const QString&, QString& r) { r += QStringLiteral("TOTALI DMA"); };
    Azioni_Denunce a;
    a.Scrivi_Files_Emens = [this](int tp, int ser, const QString& dip) {
      eventi << QStringLiteral("XML %1/%2/%3").arg(tp).arg(ser).arg(dip);
      return true;
    };
    denunce = std::make_unique<Denunce_Dipendenti>(a, QString(), false);
    Erase_Vettori(emens);
    emens.Imponibili_Emens[0] = 1000;
    // `dati` holds plain pointers into the fixture, so a test that replaces `denunce` must set
    // `dati.Denunce` again.
    dati = {.Denunce = denunce.get(), .Emens = &emens, .Elenco_Righe = &elencoRighe};
    scansione.Dip_Precedente = QStringLiteral("990001");
    scelte.Data_Stampa = QStringLiteral("05/03/2024");
  }
  // The end on device `tipo`; the lines written (the caption line of a file left out).
  QStringList fine(int tipo, bool atteso = true) {
    const QString percorso = cartella(QStringLiteral("out")) + QStringLiteral("Stampa.txt");
    apri(tipo, percorso);
    returns::PreparaIntestazione(ambiente(), scelte, stato);
    stato.PrRiga = listati;
    // A mismatch here is recorded without leaving the method, so the device is still closed below.
    EXPECT_EQ(Fine_Scansione(ambiente(), scelte, stato, totali, scansione, dati, azioni), atteso);
    QStringList righe;
    if (tipo == output::Dispositivo_Video) {
      output::Scrive_Video_In_Attesa(ambiente());
      const QString byte = output::Decodifica_Video(
          leggiFile(cartella(QStringLiteral("temp")) + QStringLiteral("videotmp.txt")));
      // The decoded video text is cut into rows of 132 characters with no separators: 264
      // characters give rows starting at 0 and 132. A blank row stays in the list as an empty
      // string, so an empty list means that nothing at all was written.
      for (qsizetype i = 0; i < byte.size(); i += 132) righe << (byte.mid(i, 132)).trimmed();
    }
    stato.PrRiga = 0;
    returns::Chiudi_dispositivo(ambiente(), scelte, stato);
    if (tipo == output::Dispositivo_File) {
      // The file is read only after the device is closed. Blank lines are dropped here, unlike on
      // the video.
      righe = platform::text::fromWindows1252(leggiFile(percorso)).split(QStringLiteral("\r\n"));
      righe.removeAll(QString());
      righe.removeAll(stato.Righe_Intestazione[6]);
    }
    return righe;
  }
  // Counts the lines containing the text, case included; two occurrences in one line count once.
  static int conta(const QStringList& righe, const QString& testo) { return int(righe.filter(testo).size()); }

  Azioni_Fine azioni;
  std::unique_ptr<Denunce_Dipendenti> denunce;
  Vettori_Emens emens;
  QList<Riga_Elenco_UniEmens> elencoRighe;
  Dati_Fine dati;
  Esito_Scansione scansione;
  Totali_Elenco totali;
  QStringList eventi;
  bool dmaRiuscito = true;
  // Copied into `stato.PrRiga` just before the end runs; 0 stands for a scan that listed nothing.
  int listati = 3;
};

TEST_F(FineScansione, NessunaRigaNessunaFine) {
  listati = 0;
  EXPECT_TRUE(fine(output::Dispositivo_Video).isEmpty());
  EXPECT_TRUE(eventi.isEmpty());
}

TEST_F(FineScansione, Dm10SulVideo) {
  const QStringList righe = fine(output::Dispositivo_Video);
  EXPECT_EQ(conta(righe, QStringLiteral("TOTALE GENERALE")), 1);
  EXPECT_EQ(conta(righe, QStringLiteral("Data Esecutività:05/03/2024")), 1);
  EXPECT_EQ(eventi, QStringList{"DM10"});
}

TEST_F(FineScansione, Dm10SuFileScriveIFileDopoLaRevisione) {
  // This choice adds the "VerDm10" step, which must come before the files are written; without it
  // the video test expects "DM10" alone.
  scelte.VerContr = true;
  const QStringList righe = fine(output::Dispositivo_File);
  EXPECT_TRUE(righe.isEmpty()) << righe.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(eventi, (QStringList{"VerDm10", "DM10"}));
}

TEST_F(FineScansione, EmensSuFileChiudeLUltimoDipendenteEIFile) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  const QStringList righe = fine(output::Dispositivo_File);
  EXPECT_EQ(conta(righe, QStringLiteral("TOTALE GENERALE")), 1);
  EXPECT_EQ(conta(righe, QStringLiteral("Data di Stampa")), 0);
  // The entries read type/series/employee: types 1 and 2 carry the last employee, 990001, while
  // type 3 comes last with an empty one.
  EXPECT_EQ(eventi, (QStringList{"XML 1/0/990001", "XML 2/0/990001", "XML 3/0/"}));
}

TEST_F(FineScansione, UniEmensIndividualeStampaLElencoELaLegenda) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  scelte.UniEmens_Ind = true;
  scelte.Giorni_Mese = 31;
  // Eight leading characters are followed by 31 marks, matching `Giorni_Mese`. The row holds no
  // name: the ROSSI MARIO expected below is in the employee record inserted by SetUp.
  elencoRighe << Riga_Elenco_UniEmens{QString(), QStringLiteral("1990001"),
                                      QStringLiteral("FSSSSSNN") + QString(31, QLatin1Char('S'))};
  const QStringList righe = fine(output::Dispositivo_Video);
  EXPECT_EQ(conta(righe, QStringLiteral("|  1|ROSSI MARIO")), 1);
  for (const QString& l : Legenda_UniemensInd()) EXPECT_EQ(conta(righe, l.left(40)), 1) << l.toStdString();
  EXPECT_FALSE(eventi.contains(QStringLiteral("DM10")));
  // Without the box: the DM10 files and no individual listing.
  eventi.clear();
  scelte.UniEmens_Ind = false;
  // The amount and a fresh `stato` are set again so that the second end does not depend on what
  // the first left in them.
  emens.Imponibili_Emens[0] = 1000;
  stato = {};
  EXPECT_EQ(conta(fine(output::Dispositivo_Video), QStringLiteral("Qualifica:<F>")), 0);
  EXPECT_TRUE(eventi.contains(QStringLiteral("DM10")));
}

TEST_F(FineScansione, IlDmaCheNonRiesceFermaTutto) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  dmaRiuscito = false;
  const QStringList righe = fine(output::Dispositivo_Video, false);
  EXPECT_EQ(conta(righe, QStringLiteral("TOTALI DMA")), 0);
  // The action fills `z2` even when it fails, so the missing "Stampa Z2" shows that the result
  // decides, not the text.
  EXPECT_EQ(eventi, QStringList{"DMA"});
  dmaRiuscito = true;
  eventi.clear();
  stato = {};
  EXPECT_EQ(conta(fine(output::Dispositivo_Video), QStringLiteral("TOTALI DMA")), 1);
  EXPECT_EQ(eventi, (QStringList{"DMA", "Stampa Z2"}));
}

TEST_F(FineScansione, IlRiepilogoDaiLogFinisceSubito) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
  scelte.Riepilogo = true;
  // `listati` is still 3 here, so the empty outcome does not come from a scan without rows; the
  // end still returns true.
  dati.Da_Log = true;
  EXPECT_TRUE(fine(output::Dispositivo_Video).isEmpty());
  EXPECT_TRUE(eventi.isEmpty());
}

TEST_F(FineScansione, LaPrimaPassataDelDma2ApreSempreIlFilePrincipale) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_UniEmens;
  scelte.Fase_UniEmens_Dma2 = 1;
  scelte.UniEmens_Ind = true;
  // With all four amounts at zero no type 2 entry is expected, and type 1 is still written, with
  // an empty employee, before type 3.
  emens.Imponibili_Emens = {0, 0, 0, 0};
  fine(output::Dispositivo_File);
  EXPECT_EQ(eventi, (QStringList{"XML 1/0/", "XML 3/0/"}));
}

TEST_F(FineScansione, UnFileAbbandonatoFermaLaFine) {
  scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
  Azioni_Denunce a;
  a.Scrivi_Files_Emens = [this](int tp, int, const QString&) {
    eventi << QStringLiteral("XML %1").arg(tp);
    // Refusing type 2 makes the end return false: type 3 is never requested and the general total
    // is not printed.
    return tp != 2;
  };
  denunce = std::make_unique<Denunce_Dipendenti>(a, QString(), false);
  // The assignment above destroyed the object that SetUp had stored here, so the pointer must be
  // renewed before fine() uses it.
  dati.Denunce = denunce.get();
  const QStringList righe = fine(output::Dispositivo_File, false);
  EXPECT_EQ(conta(righe, QStringLiteral("TOTALE GENERALE")), 0);
  EXPECT_EQ(eventi, (QStringList{"XML 1", "XML 2"}));
}

}  // namespace
