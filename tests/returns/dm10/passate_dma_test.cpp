// The DMA jobs from the window's "&OK" with a test DMA branch that notes what it is asked (with the
// job and pass the window stands at) and prints one line per DMA record: the two passes of
// "UniEMens-Dma2" on one device, "Dma1" in one pass, the month's log when nothing is listed, the
// summary from the logs, a run that stops, and the button of the DMA jobs.

#include "prova_esecuzione.h"

#include "returns/monthly/ramo_dma.h"
#include "returns/monthly/riepilogo_log.h"
#include "returns/monthly/scrittore_emens.h"

namespace {
namespace passate_dma_test {

using namespace returns::monthly;
namespace mb = platform::mb;
using platform::Orientation;
using prova_esecuzione::EsecuzioneDm10;

// What the test branch is to do and what it was asked, over the runs of a test.
struct Registro {
  QStringList chiamate;
  bool fileFallito = false;  // the final DMA file is not completed
  bool salta = false;        // every row is passed over
  int Ok_Espero = 0;
  QString Anno_V1;
};

class RamoProva : public Ramo_DMA {
 public:
  RamoProva(platform::Ambiente& ambiente, Registro& registro) : ambiente_(ambiente), reg_(registro) {}

  void Inizia_Corsa(const Contesto_Ramo_DMA& c) override {
    ctx_ = &c;
    nota(QStringLiteral("Inizia_Corsa"));
  }
  void Scrivi_Files_DMA_Periodi_Nel_Mese(const QString& dip, const QString& R_Dma, Righe_Xml&) override {
    nota(QStringLiteral("Periodi ") + dip + QLatin1Char(' ') + R_Dma);
  }
  int Verifica_Esistenza_Path_Archivi_DMA() override {
    nota(QStringLiteral("Archivi"));
    return 0;
  }
  void Prepara_Intestazione_DMA(int foglio) override {
    nota(QStringLiteral("Intestazione %1").arg(foglio));
    // The listing's header stands for the sheet's.
    returns::PreparaIntestazione(ambiente_, ctx_->Scelte, ctx_->Elenco);
  }
  Esito_Riga_DMA Completa_Importi_DMA(Riga_Scansione& r) override {
    nota(QStringLiteral("Importi ") + r.riga.Dipendente);
    return reg_.salta ? Esito_Riga_DMA::Salta : Esito_Riga_DMA::Prosegue;
  }
  bool Scrivi_Record_DMA(Riga_Scansione& r) override {
    nota(QStringLiteral("Record ") + r.riga.Dipendente);
    QString riga = ctx_->Scelte.Br + QStringLiteral("RIGA DMA ") + r.riga.Dipendente;
    returns::Stampa_Riga(ambiente_, ctx_->Scelte, ctx_->Elenco, riga);
    return true;
  }
  bool Genera_File_Definitivo_DMA(QString& Z2) override {
    nota(QStringLiteral("File"));
    if (reg_.fileFallito) return false;
    Z2 = QStringLiteral("Z2");
    // The DMA list into the employees' file of the UniEmens pass.
    if (Scrittore_Emens* w = ctx_->Scrittore) {
      QString vuoto;
      QString dip = QStringLiteral("990001");
      return w->Scrivi_Files_DMA_su_UniEmens(1, vuoto, {}) &&
             w->Scrivi_Files_DMA_su_UniEmens(2, dip, QStringLiteral("R990001")) &&
             w->Scrivi_Files_DMA_su_UniEmens(3, vuoto, {});
    }
    return true;
  }
  void Stampa_Righe_Distinte_Z2(const QString& Z2) override { nota(QStringLiteral("Distinte ") + Z2); }
  void Stampa_Righe_Fondo_Pensione() override { nota(QStringLiteral("Fondo_Pensione")); }
  void Prepara_Riga_Totali_da_Espero(QString& riga) override {
    nota(QStringLiteral("Totali_Espero"));
    riga += QStringLiteral("TOTALI E1");
  }
  void Prepara_Riga_Totali_da_DMA(const QString& dip, QString& riga, Tabella_Totali_DM10&) override {
    nota(QStringLiteral("Totali ") + dip);
    riga += QStringLiteral("TOTALI DMA ") + dip;
  }
  void Trova_Puntatore(int& riga, const QString&, const QString& struttura, QString& anno) override {
    nota(QStringLiteral("Puntatore ") + struttura);
    riga = 0;
    anno = QStringLiteral("2031");
  }
  void Stampa_Righe_DMA(const QString& dip, const QString& record, int, const QString&) override {
    nota(QStringLiteral("Righe ") + dip);
    QString riga = ctx_->Scelte.Br + QStringLiteral("LOG ") + record;
    returns::Stampa_Riga(ambiente_, ctx_->Scelte, ctx_->Elenco, riga);
  }
  int Ok_Espero() const override { return reg_.Ok_Espero; }
  QString Anno_V1() const override { return reg_.Anno_V1; }

 private:
  // "<what> <job>/<pass>", and "+w" once the branch has the UniEmens writer.
  void nota(const QString& cosa) {
    const QVSTDM10& f = ctx_->Finestra;
    reg_.chiamate << cosa + QStringLiteral(" %1/%2").arg(f.Tipo_Rilevazione).arg(f.Fase_UniEmens_Dma2) +
                         (ctx_->Scrittore ? QStringLiteral(" +w") : QString());
  }

  platform::Ambiente& ambiente_;
  Registro& reg_;
  const Contesto_Ramo_DMA* ctx_ = nullptr;
};

class PassateDma : public EsecuzioneDm10 {
 protected:
  // The window with the runs of the app and, when `conRamo`, the test branch.
  QVSTDM10& apri(int lavoro, bool conRamo = true) {
    copiaElementi();
    servizioDelMese();
    Esecuzioni_QVSTDM10 e = esecuzioniApp();
    if (conRamo)
      e.Registra_Ramo_DMA([this](QVSTDM10& f) { return std::make_unique<RamoProva>(f.ambiente(), reg); });
    QVSTDM10& f = mostraDm10(e, lavoro);
    f.Tipo_Nomina_Sel.setListIndex(-1);  // the DMA jobs propose the first appointment type
    f.Mese_Sel.setListIndex(2);
    f.dstampa(2).setValue(true);
    f.Cf_Brondal = QStringLiteral("01234567897");
    return f;
  }
  QString xmlDelMese() {
    QDirIterator it(uscita, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
  }
  QStringList temporanei() {
    QStringList t;
    QDirIterator it(uscita, {QStringLiteral("*.tmp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) t << it.next();
    return t;
  }
  QStringList testiMessaggi() {
    QStringList t;
    for (const auto& m : host().messages()) t << m.text;
    return t;
  }

  Registro reg;
};

// The UniEmens listing is wider than 132 columns: the printer asks whether to turn the sheet across.
// No keeps it upright, its font fitted to the line.
const QString kOrizzontale = QStringLiteral(
    "La Riga di Stampa è superiore a 132 caratteri. Vuoi Stampare su foglio con orientamento orizzontale ?");

// "UniEMens-Dma2" on the printer: the UniEmens pass as "UniEMens" (pass 1), then the DMA pass as
// "Dma1" (pass 2) on the same document, from a new page turned to landscape; the DMA list goes into
// the employees' file the UniEmens pass left open, and the window is back on its job.
TEST_F(PassateDma, DuePassateDelloUniEmensDma2SullaStampante) {
  QVSTDM10& f = apri(Lavoro_UniEmens_Dma2);
  ASSERT_TRUE(f.CmdOk.enabled());
  f.dstampa(0).setValue(true);
  f.Pilota.setValue(1);
  host().answerMessage(mb::No, kOrizzontale);
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi trattarlo sulla denuncia UniemensInd ?"));
  host().answerMessage(mb::Yes, QStringLiteral("Vuoi trattarlo sulla denuncia DMA ?"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());

  EXPECT_EQ(reg.chiamate,
            (QStringList{"Inizia_Corsa 3/0", "Archivi 3/0", "Intestazione 0 2/2 +w", "Importi 990001 2/2 +w",
                         "Record 990001 2/2 +w", "File 2/2 +w", "Periodi 990001 R990001 2/2 +w",
                         "Totali 990001 2/2 +w", "Distinte Z2 2/2 +w"}));
  const QStringList messaggi = testiMessaggi();
  ASSERT_EQ(messaggi.size(), 4) << messaggi.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(messaggi[0], kOrizzontale);
  EXPECT_TRUE(messaggi[1].endsWith(QStringLiteral("UniemensInd ?")));
  EXPECT_TRUE(messaggi[2].endsWith(QStringLiteral("DMA ?")));
  EXPECT_EQ(messaggi[3], QStringLiteral("Elaborazione terminata"));
  EXPECT_EQ(f.Tipo_Rilevazione, Lavoro_UniEmens_Dma2);
  EXPECT_EQ(f.Fase_UniEmens_Dma2, 0);

  // One document: the UniEmens pages upright, the DMA page across, begun on a new sheet.
  const auto& documenti = host().recordingPrinter().documents();
  ASSERT_EQ(documenti.size(), 1u);
  const auto& doc = documenti.last();
  EXPECT_TRUE(doc.ended);
  ASSERT_GE(doc.pages.size(), 2);
  EXPECT_EQ(doc.pageOrientations.first(), Orientation::Portrait);
  EXPECT_EQ(doc.pageOrientations.last(), Orientation::Landscape);
  EXPECT_EQ(doc.pageOrientations.count(Orientation::Landscape), 1);
  QString ultima;
  for (const auto& t : doc.pages.last()) ultima += t.text + QLatin1Char('\n');
  EXPECT_TRUE(ultima.contains(QStringLiteral("RIGA DMA 990001"))) << ultima.toStdString();
  for (qsizetype i = 0; i + 1 < doc.pages.size(); ++i)
    for (const auto& t : doc.pages[i]) EXPECT_FALSE(t.text.contains(QStringLiteral("RIGA DMA")));

  // The employees' file with its DMA list, in place.
  const QString xml = xmlDelMese();
  ASSERT_FALSE(xml.isEmpty()) << tutti(uscita).toStdString();
  EXPECT_TRUE(benFormato(xml)) << leggi(xml).toStdString();
  EXPECT_TRUE(leggi(xml).contains(QStringLiteral("RSSMRA70A01G478X")));
  EXPECT_TRUE(temporanei().isEmpty()) << temporanei().join(QLatin1Char(' ')).toStdString();
}

// "UniEMens-Dma2" whose UniEmens pass finds a part-time row with no INPS hours: the corrections
// accepted end the run there, without the DMA pass; the UniEmens files go in place and the window is
// back on its job.
TEST_F(PassateDma, CorrezioniAccettateDopoLoUniEmensChiudonoLaCorsa) {
  esegui(
      "INSERT INTO tb_sti_rst_per (fs_rtpe_per_id, fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, "
      "fs_rtpe_ist_liq, "
      "fs_rtpe_strl_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, fs_rtpe_ass_id, "
      "fs_rtpe_liv_id, "
      "fs_rtpe_sc_id) VALUES (1, '990001', '2031', '03', 'PGIC81200X', '9901', 30, 18, 36, 'N', '9999', "
      "'D1', 'PGIC81200X')");
  QVSTDM10& f = apri(Lavoro_UniEmens_Dma2);
  f.dstampa(0).setValue(true);
  host().answerMessage(mb::No, kOrizzontale);
  // The test database has no weekly hours of the qualification: told, and the row goes on.
  host().answerMessage(mb::Ok, QStringLiteral("orario settimanale"));
  host().answerMessage(mb::Yes, QStringLiteral("Ore Inps calcolate"));
  host().answerMessage(mb::Ok, QStringLiteral("Eseguite le Correzione alle ore Inps."));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());

  EXPECT_EQ(reg.chiamate, (QStringList{"Inizia_Corsa 3/0", "Archivi 3/0"}));
  const QStringList messaggi = testiMessaggi();
  ASSERT_GE(messaggi.size(), 3);
  EXPECT_TRUE(messaggi[2].contains(QStringLiteral("Ore Inps calcolate")))
      << messaggi.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(messaggi.filter(QStringLiteral("Ore Inps calcolate")).size(), 1);
  platform::db::Recordset rs = ambiente().connessione().query(
      QStringLiteral("SELECT fdc_rst_ore_inps FROM tb_sti_rst_mas WHERE fs_rst_dip_id = '990001'"));
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(QStringLiteral("fdc_rst_ore_inps")).toDouble(), 78);
  const QString xml = xmlDelMese();
  ASSERT_FALSE(xml.isEmpty()) << tutti(uscita).toStdString();
  EXPECT_TRUE(benFormato(xml)) << leggi(xml).toStdString();
  EXPECT_TRUE(temporanei().isEmpty()) << temporanei().join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(f.Tipo_Rilevazione, Lavoro_UniEmens_Dma2);
  EXPECT_EQ(f.Fase_UniEmens_Dma2, 0);
  EXPECT_TRUE(f.CmdOk.enabled());
}

// "UniEMens-Dma2" for a past period: only the DMA pass, on a device it opens itself and turns to
// landscape on the printer, its list replacing the list of the month's earlier employees' file; with
// no earlier file the run stops before the device, on "Dma da Periodi Pregressi (V1)".
TEST_F(PassateDma, PeriodoPregressoSoloLaPassataDma) {
  QVSTDM10& f = apri(Lavoro_UniEmens_Dma2);
  f.dstampa(0).setValue(true);
  // March's run leaves its employees' file with a DMA list; April's file is that one.
  host().answerMessage(mb::No, kOrizzontale);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  const QString marzo = xmlDelMese();
  ASSERT_TRUE(marzo.endsWith(QStringLiteral("_03_2031.xml"))) << tutti(uscita).toStdString();
  const QString aprile =
      QString(marzo).replace(QStringLiteral("_03_2031.xml"), QStringLiteral("_04_2031.xml"));

  f.Mese_Sel.setListIndex(3);
  ASSERT_TRUE(f.Dma_Pregresse.click());
  f.Mese_Pre.setListIndex(2);
  f.Anno_Pre.setText(QStringLiteral("2031"));
  const std::size_t documenti = host().recordingPrinter().documents().size();
  for (const bool conFile : {false, true}) {
    SCOPED_TRACE(conFile);
    if (conFile) {
      ASSERT_TRUE(QFile::copy(marzo, aprile));
    }
    reg.chiamate.clear();
    host().answerMessage(mb::Yes, QStringLiteral("(Quadri V1)"));
    if (!conFile)
      host().answerMessage(mb::Ok, QStringLiteral("> non Esiste.Impossibile continuare."));
    else {
      host().answerMessage(mb::No, kOrizzontale);
      host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    }
    ASSERT_TRUE(f.CmdOk.click());
    EXPECT_EQ(f.Tipo_Rilevazione, Lavoro_UniEmens_Dma2);
    EXPECT_EQ(f.Fase_UniEmens_Dma2, 0);
    if (!conFile) {
      EXPECT_EQ(reg.chiamate, (QStringList{"Inizia_Corsa 3/0", "Archivi 3/0"}));
      EXPECT_TRUE(f.Dma_Pregresse.hasFocus());
      EXPECT_EQ(host().recordingPrinter().documents().size(), documenti);
      continue;
    }
    EXPECT_EQ(reg.chiamate,
              (QStringList{"Inizia_Corsa 3/0", "Archivi 3/0", "Intestazione 0 2/2 +w",
                           "Importi 990001 2/2 +w", "Record 990001 2/2 +w", "File 2/2 +w",
                           "Periodi 990001 R990001 2/2 +w", "Totali 990001 2/2 +w", "Distinte Z2 2/2 +w"}));
    ASSERT_EQ(host().recordingPrinter().documents().size(), documenti + 1);
    EXPECT_FALSE(host().recordingPrinter().documents().last().pageOrientations.isEmpty());
    for (const Orientation o : host().recordingPrinter().documents().last().pageOrientations)
      EXPECT_EQ(o, Orientation::Landscape);
    const QString testo = leggi(aprile);
    EXPECT_TRUE(benFormato(aprile)) << testo.toStdString();
    EXPECT_EQ(testo.count(QStringLiteral("<ListaPosPA>")), 1) << testo.toStdString();
    EXPECT_TRUE(temporanei().isEmpty()) << temporanei().join(QLatin1Char(' ')).toStdString();
  }
}

// "Dma1" is one DMA pass, without the UniEmens writer; on a file the Z2 sheet is not printed.
TEST_F(PassateDma, Dma1InUnaPassata) {
  QVSTDM10& f = apri(Lavoro_Dma1);
  ASSERT_TRUE(f.CmdOk.enabled());
  const QString elenco = prova.cartella() + QStringLiteral("/dma.txt");
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(reg.chiamate, (QStringList{"Inizia_Corsa 2/0", "Archivi 2/0", "Intestazione 0 2/0",
                                       "Importi 990001 2/0", "Record 990001 2/0", "File 2/0"}));
  EXPECT_TRUE(leggi(elenco).contains(QStringLiteral("RIGA DMA 990001")));
  EXPECT_EQ(testiMessaggi(), QStringList{QStringLiteral("Elaborazione terminata")});
  EXPECT_EQ(f.Tipo_Rilevazione, Lavoro_Dma1);
}

// A DMA pass of "UniEMens-Dma2" that lists nothing and has no log: the employees' file of the
// UniEmens pass is closed without its DMA list and put in place.
TEST_F(PassateDma, SenzaListaDmaIlFileUniEmensSiChiude) {
  QVSTDM10& f = apri(Lavoro_UniEmens_Dma2);
  reg.salta = true;
  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("per la generazione della DMA."));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_FALSE(reg.chiamate.contains(QStringLiteral("File 2/2 +w")));
  const QString xml = xmlDelMese();
  ASSERT_FALSE(xml.isEmpty()) << tutti(uscita).toStdString();
  EXPECT_TRUE(benFormato(xml)) << leggi(xml).toStdString();
  EXPECT_TRUE(leggi(xml).contains(QStringLiteral("RSSMRA70A01G478X")));
  EXPECT_TRUE(temporanei().isEmpty()) << temporanei().join(QLatin1Char(' ')).toStdString();
}

// The piloted question cancelled at the second employee: the scan ends there and the end of the
// DMA pass still runs (the final file, the employee's totals).
TEST_F(PassateDma, PilotataAnnullataChiudeLaDma) {
  secondaDipendente();
  QVSTDM10& f = apri(Lavoro_Dma1);
  f.Pilota.setValue(1);
  host().answerSaveFile(prova.cartella() + QStringLiteral("/dma.txt"));
  host().answerMessage(mb::Yes, QStringLiteral("NERI"));
  host().answerMessage(mb::Cancel, QStringLiteral("ROSSI"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(reg.chiamate,
            (QStringList{"Inizia_Corsa 2/0", "Archivi 2/0", "Intestazione 0 2/0", "Importi 000456 2/0",
                         "Record 000456 2/0", "Importi 990001 2/0", "File 2/0"}));
}

// A DMA pass that lists nothing: with the month's log it offers the final file from it (then its
// sheets), without one it says so; the quadro E1 sheet and the past period of quadro V1 follow.
struct CasoLog {
  const char* nome;
  bool conLog;
  QStringList chiamate;  // after "Intestazione 0"
  const char* messaggio;
};

class NienteDaElencare : public PassateDma, public ::testing::WithParamInterface<CasoLog> {};

TEST_P(NienteDaElencare, IlLogDelMeseOIlMessaggio) {
  const CasoLog& c = GetParam();
  QVSTDM10& f = apri(Lavoro_Dma1);
  f.dstampa(1).setValue(true);
  impostaTempVideo();
  f.Cod_In.setText(QStringLiteral("ZZZ"));
  reg.Ok_Espero = 1;
  reg.Anno_V1 = QStringLiteral("2030");
  if (c.conLog) {
    const QString log = ambiente().percorsi().toNative(File_Log_Dma(uscita, 3, QStringLiteral("2031")));
    QDir().mkpath(QFileInfo(log).absolutePath());
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("990001_9901   =E0AAA*\r\n");
  }
  host().answerMessage(c.conLog ? mb::Yes : mb::Ok, QString::fromUtf8(c.messaggio));
  ASSERT_TRUE(f.CmdOk.click());
  QStringList attese{"Inizia_Corsa 2/0", "Archivi 2/0", "Intestazione 0 2/0"};
  attese << c.chiamate << "Intestazione 1 2/0"
         << "Fondo_Pensione 2/0"
         << "Totali_Espero 2/0";
  EXPECT_EQ(reg.chiamate, attese);
  ASSERT_FALSE(host().messages().empty());
  EXPECT_TRUE(host().messages().front().text.startsWith(QString::fromUtf8(c.messaggio)));
  EXPECT_EQ(platform::ini::readString(file(), returns::Sezione_Dm10(2031), QStringLiteral("Periodo_Su_V1")),
            QStringLiteral("2030"));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, NienteDaElencare,
    ::testing::Values(
        CasoLog{"ConIlLog",
                true,
                {"File 2/0", "Totali  2/0", "Distinte Z2 2/0"},
                "Non Ci Sono Elementi che soddisfano le selezioni programmate ma il file temporaneo esiste."},
        CasoLog{
            "SenzaLog",
            false,
            {},
            "Non Ci Sono Elementi che soddisfano le selezioni programmate per la generazione della DMA."}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The whole-year summary of "Dma1" from the logs: the driver hands the scan's employees to the
// summary, which prints through the branch.
TEST_F(PassateDma, RiepilogoDaiLogAttraversoLaCorsa) {
  QVSTDM10& f = apri(Lavoro_Dma1);
  const QString log = ambiente().percorsi().toNative(File_Log_Dma(uscita, 3, QStringLiteral("2031")));
  QDir().mkpath(QFileInfo(log).absolutePath());
  {
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("990001_9901   =E0AAA*\r\n000456_9901   =E0BBB*\r\n");
  }
  f.Riepilogo.setValue(1);
  f.Da_Log.setValue(1);
  const QString elenco = prova.cartella() + QStringLiteral("/riepilogo.txt");
  host().answerSaveFile(elenco);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(reg.chiamate, (QStringList{"Inizia_Corsa 2/0", "Archivi 2/0", "Intestazione 0 2/0",
                                       "Puntatore 9901 2/0", "Righe 990001 2/0", "Totali 990001 2/0"}));
  const QString testo = leggi(elenco);
  EXPECT_TRUE(testo.contains(QStringLiteral("LOG E0AAA"))) << testo.toStdString();
  EXPECT_FALSE(testo.contains(QStringLiteral("E0BBB")));
  EXPECT_TRUE(testo.contains(QStringLiteral("TOTALI DMA 990001")));
}

// A final DMA file not completed stops "UniEMens-Dma2": nothing put in place, no temporary file, no
// "Elaborazione terminata", the device closed and the window back on its job; the next "&OK" makes
// both passes again.
TEST_F(PassateDma, UnaCorsaFermataSiRimetteAPosto) {
  QVSTDM10& f = apri(Lavoro_UniEmens_Dma2);
  f.dstampa(0).setValue(true);
  reg.fileFallito = true;
  host().answerMessage(mb::No, kOrizzontale);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(reg.chiamate.last(), QStringLiteral("File 2/2 +w"));
  EXPECT_FALSE(testiMessaggi().contains(QStringLiteral("Elaborazione terminata")));
  EXPECT_TRUE(xmlDelMese().isEmpty()) << tutti(uscita).toStdString();
  EXPECT_TRUE(temporanei().isEmpty()) << temporanei().join(QLatin1Char(' ')).toStdString();
  ASSERT_EQ(host().recordingPrinter().documents().size(), 1u);
  EXPECT_TRUE(host().recordingPrinter().documents().last().ended);
  EXPECT_EQ(f.Tipo_Rilevazione, Lavoro_UniEmens_Dma2);
  EXPECT_EQ(f.Fase_UniEmens_Dma2, 0);
  EXPECT_TRUE(f.CmdOk.enabled());

  reg.fileFallito = false;
  reg.chiamate.clear();
  host().answerMessage(mb::No, kOrizzontale);
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(reg.chiamate.contains(QStringLiteral("Intestazione 0 2/2 +w")));
  EXPECT_FALSE(xmlDelMese().isEmpty()) << tutti(uscita).toStdString();
  ASSERT_EQ(host().recordingPrinter().documents().size(), 2u);
  EXPECT_EQ(host().recordingPrinter().documents().last().pageOrientations.last(), Orientation::Landscape);
}

// "&OK" of the DMA jobs is on only with a DMA branch registered; the other jobs do not depend on it.
class OkDeiLavoriDma : public PassateDma, public ::testing::WithParamInterface<bool> {};

TEST_P(OkDeiLavoriDma, SoloConIlRamo) {
  const bool conRamo = GetParam();
  QVSTDM10& f = apri(Lavoro_DM10, conRamo);
  for (const int lavoro : {Lavoro_DM10, Lavoro_Emens, Lavoro_Dma1, Lavoro_UniEmens_Dma2, Lavoro_UniEmens}) {
    ASSERT_TRUE(f.Tp_st(lavoro).click());
    const bool dma = lavoro == Lavoro_Dma1 || lavoro == Lavoro_UniEmens_Dma2;
    EXPECT_EQ(f.CmdOk.enabled(), !dma || conRamo) << lavoro;
  }
}

INSTANTIATE_TEST_SUITE_P(Casi, OkDeiLavoriDma, ::testing::Bool());

// A save dialog cancelled: nothing is asked or written, the window stays on its job, ready; the next
// "&OK" runs.
class SalvataggioAnnullato : public PassateDma, public ::testing::WithParamInterface<int> {};

TEST_P(SalvataggioAnnullato, LasciaLaFinestraPronta) {
  const int lavoro = GetParam();
  QVSTDM10& f = apri(lavoro);
  host().answerSaveFile(std::nullopt);
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(host().messages().empty()) << testiMessaggi().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(xmlDelMese().isEmpty());
  EXPECT_TRUE(QDir(uscita + QStringLiteral("DM10")).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(temporanei().isEmpty());
  EXPECT_EQ(f.Tipo_Rilevazione, lavoro);
  EXPECT_EQ(f.Fase_UniEmens_Dma2, 0);
  EXPECT_TRUE(f.CmdOk.enabled());
  EXPECT_FALSE(reg.chiamate.contains(QStringLiteral("Intestazione 0 2/2 +w")));

  host().answerSaveFile(prova.cartella() + QStringLiteral("/elenco.txt"));
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  ASSERT_TRUE(f.CmdOk.click());
  EXPECT_EQ(testiMessaggi(), QStringList{QStringLiteral("Elaborazione terminata")});
}

INSTANTIATE_TEST_SUITE_P(Casi, SalvataggioAnnullato, ::testing::Values(Lavoro_DM10, Lavoro_UniEmens_Dma2));

}  // namespace passate_dma_test
}  // namespace
