/*
 * Sets up a month of DMA data in the database and on disk, then lets tests run the generation over
 * it and read back what came out. SetUp inserts the employees, creates the export folders, fills
 * the March 2012 choices and builds the run. A test then writes the log with scriviLog or
 * logDelMese, opens the listing with apriElenco and passes contesto() to the generation. The
 * output is read with leggi or records and compared through confrontaOro. Log and final file names
 * carry a fixed 2012, so they match the choices only while both name that year.
 */
#pragma once

// The fixture of the final DMA file's tests: the small institute of the write-back tests with four
// employees of its own (six-digit ids with a leading zero), the month's log written as the scan
// writes it, the listing opened on a text file, and the run's bundle.

#include "../dma_modello/fixture_dma.h"
#include "output/dispositivo.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/text/codec.h"
#include "returns/dma/contesto_dma.h"
#include "returns/dma/log_dma.h"
#include "returns/dma/stampa_dma.h"
#include "returns/monthly/cornice_elenco.h"
#include "shell/globali.h"
#include "support/scripted_host.h"
#include "support/oro_prova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>
#include <vector>

namespace prova_file_dma {

using namespace dma_prova;

inline const QString kTitolo = QStringLiteral("GENERAZIONE RILEVAZIONI MENSILI UniEmens - DMA - DM10");

// The employees of the fixture: id, surname, name, fiscal code.
inline const QString kTfr = QStringLiteral("010201");       // three TFR periods, a continuation record
inline const QString kParziale = QStringLiteral("010202");  // part time, and a period of the month before
inline const QString kFondo = QStringLiteral("010203");     // two pension-fund modules
inline const QString kV1 = QStringLiteral("010204");        // a pay structure reported on quadro V1

using Campi = std::vector<std::pair<const char*, const char*>>;

// Fields as the quadro builders write them: the code, the value right-aligned in 16 (dates and
// codes as they are).
inline QString campi(const Campi& c) {
  // A value is padded on the left to 16 and cut to its first 16 characters if longer. The code is
  // taken as it is, so only eight-character codes keep the 24-character step: E0001026 with 750,00
  // gives the code, ten blanks and the amount.
  QString s;
  for (const auto& [codice, valore] : c)
    s += QString::fromLatin1(codice) + QString::fromLatin1(valore).rightJustified(16, QLatin1Char(' '), true);
  return s;
}

// One period module of quadro `q` ("E0", "V1") with the three funds.
inline QString periodo(const char* q, int m, const char* dal, const char* al, const char* giorni,
                       const char* imponibile, const char* pensione, const char* tfr, const char* credito) {
  // The module number takes three digits: `q` E0 with `m` 2 gives the prefix E0002, and field 026
  // then starts with E0002026.
  const QString p = QString::fromLatin1(q) + QStringLiteral("%1").arg(m, 3, 10, QLatin1Char('0'));
  QString s;
  const auto f = [&](const char* campo, const QString& v) {
    s += p + QString::fromLatin1(campo) + v.rightJustified(16, QLatin1Char(' '), true);
  };
  f("001", QString::fromLatin1(dal));
  f("002", QString::fromLatin1(al));
  f("003", QStringLiteral("1"));
  f("004", QStringLiteral("7"));
  f("005", QStringLiteral("9"));
  f("007", QStringLiteral("07"));
  f("008", QStringLiteral("01"));
  f("009", QStringLiteral("011124"));
  f("011", QStringLiteral("13"));
  f("012", QStringLiteral("4"));
  f("015", QString::fromLatin1(giorni));
  // The one `imponibile` goes to 026, 032, A37, 039, 043 and 044, so those fields cannot differ
  // within a module built by this function.
  f("026", QString::fromLatin1(imponibile));
  f("027", QStringLiteral("0,00"));
  f("031", QStringLiteral("0,00"));
  f("032", QString::fromLatin1(imponibile));
  f("033", QString::fromLatin1(pensione));
  f("A37", QString::fromLatin1(imponibile));
  f("A38", QString::fromLatin1(tfr));
  f("039", QString::fromLatin1(imponibile));
  f("040", QString::fromLatin1(credito));
  f("043", QString::fromLatin1(imponibile));
  f("044", QString::fromLatin1(imponibile));
  return s;
}

class FileDma : public FixtureDma {
 protected:
  void SetUp() override {
    FixtureDma::SetUp();
    const auto dipendente = [&](const QString& id, const char* cognome, const char* nome, const char* cf,
                                const char* via) {
      esegui(QStringLiteral(
                 "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex, fd_dip_dnasc, "
                 "fs_dip_cnasc_id, fs_dip_cod_fisc, fs_dip_res_via, fs_dip_res_comune, fs_dip_res_cap) "
                 "VALUES (?, ?, ?, 'F', '1975-03-01', 'T00002', ?, ?, 'T00001', '67100')"),
             {id, QString::fromLatin1(cognome), QString::fromLatin1(nome), QString::fromLatin1(cf),
              QString::fromUtf8(via)});
    };
    dipendente(kTfr, "BIANCHI", "LAURA", "BNCLRA75C41H501K", "VIA ROMA 1");
    dipendente(kParziale, "VERDI", "GIUSEPPE", "VRDGPP60A01F205T",
               "VIA DELLE QUATTRO FONTANE NUMERO 147 INTERNO 5");
    dipendente(kFondo, "NERI", "LUCA", "NRILCU82T10G478O", "VIA TORINO 4");
    dipendente(kV1, "FERRARI", "ANNA", "FRRANN90M55L219K", "PIAZZA DUOMO 2");

    // The trailing slash matters: the log and final file names are appended to this string
    // directly.
    Path_Files = prova.cartella() + QStringLiteral("/export/");
    // QFile creates a missing file but not a missing folder, so scriviLog could not open the log
    // without this. DMA, which takes the final file, is made on the way to DMA/TMP.
    QDir().mkpath(Path_Files + QStringLiteral("DMA/TMP"));
    scelte.Tipo_Rilevazione = returns::Rilevazione_Dma1;
    scelte.Anno_Ril = QStringLiteral("2012");
    scelte.Mese_Ril = QStringLiteral("03");
    scelte.Anno_Sel = QStringLiteral("2012");
    // The same month as Mese_Ril, as a name instead of two digits; both go with the default month
    // 3 of the helpers below.
    scelte.Mese_Sel = QStringLiteral("MARZO");
    scelte.Cod_Mec_Scuola = QStringLiteral("AQIC80000X");
    scelte.Cod_Fis_Scuola = kCfIstituto;
    scelte.Titolo = kTitolo;
    corsa = std::make_unique<returns::dma::Corsa_DMA>(ambiente(), parametri());
  }

  // The month's log: one record per line of `righe` (key and record string).
  void scriviLog(const std::vector<std::pair<QString, QString>>& righe, int mese = 3) {
    QByteArray byte;
    for (const auto& [chiave, rdma] : righe)
      byte += platform::text::toWindows1252(returns::dma::Record_Log_DMA(chiave, rdma));
    QFile f(logFile(mese));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(byte);
  }
  QString logFile(int mese = 3) const {
    return Path_Files + QStringLiteral("DMA/TMP/DMA_%1_2012.LOG").arg(mese, 2, 10, QLatin1Char('0'));
  }
  QString fileDma(int mese = 3) const {
    return Path_Files + QStringLiteral("DMA/DMA_%1_2012.TXT").arg(mese, 2, 10, QLatin1Char('0'));
  }
  // logDelMese leaves `mesePre` at 0 for the E0 records and passes the month of the period for the
  // V1 ones: 2 for February, 3 for March.
  static QString chiave(const QString& id, const char* tq, int mesePre = 0, bool riepilogo = false,
                        const char* meseRiga = "") {
    return returns::dma::Chiave_Log_DMA({riepilogo, mesePre}, id, QStringLiteral("0045"),
                                        QString::fromLatin1(tq), QString::fromLatin1(meseRiga));
  }

  // The fixture's month: the four employees, and a line of an employee VOVED does not know.
  void logDelMese() {
    // The three periods adjoin and cover March, 10 + 10 + 11 = 31 days, with 3100,00 of
    // `imponibile` in all. `pensione` is 8.8% of it, so 1100,00 gives 96,80; the other employees'
    // fields 032 and 033 keep the same ratio.
    const QString tfr = periodo("E0", 1, "01032012", "10032012", "10", "1000,00", "88,00", "25,00", "3,50") +
                        periodo("E0", 2, "11032012", "20032012", "10", "1000,00", "88,00", "25,00", "3,50") +
                        periodo("E0", 3, "21032012", "31032012", "11", "1100,00", "96,80", "27,50", "3,85");
    const QString parziale = campi({{"E0001001", "01032012"},
                                    {"E0001002", "31032012"},
                                    {"E0001003", "1"},
                                    {"E0001009", "011124"},
                                    {"E0001011", "9"},
                                    {"E0001014", "50"},
                                    {"E0001015", "31"},
                                    {"E0001026", "750,00"},
                                    {"E0001032", "750,00"},
                                    {"E0001033", "66,00"},
                                    {"E0001059", "18"}});
    // February 2012 has 29 days, so this period is the whole month before the one declared.
    const QString precedente = campi({{"V1001001", "01022012"},
                                      {"V1001002", "29022012"},
                                      {"V1001003", "1"},
                                      {"V1001009", "011124"},
                                      {"V1001032", "120,00"},
                                      {"V1001033", "10,56"}});
    // The two E1 modules split March after the 15th. The second leaves out 003, 006 and 015, so
    // the log also holds a module with fields missing.
    const QString fondo = campi({{"E0001001", "01032012"},
                                 {"E0001002", "31032012"},
                                 {"E0001003", "1"},
                                 {"E0001032", "2000,00"},
                                 {"E0001033", "176,00"},
                                 {"E1001001", "777"},
                                 {"E1001003", "01052010"},
                                 {"E1001004", "01032012"},
                                 {"E1001005", "15032012"},
                                 {"E1001006", "1,500"},
                                 {"E1001012", "1000,00"},
                                 {"E1001014", "10,00"},
                                 {"E1001015", "20,00"},
                                 {"E1002001", "777"},
                                 {"E1002004", "16032012"},
                                 {"E1002005", "31032012"},
                                 {"E1002012", "800,50"},
                                 {"E1002014", "8,00"}});
    const QString v1 = campi({{"V1001000", "1"},
                              {"V1001001", "01032012"},
                              {"V1001002", "31032012"},
                              {"V1001003", "1"},
                              {"V1001009", "011124"},
                              {"V1001032", "500,00"},
                              {"V1001033", "44,00"}});
    // The four known employees bring five E0 modules (3 + 1 + 1), two V1 and two E1. The UniEmens
    // test counts exactly these in its XML, so a module added to this month changes its numbers.
    // kParziale has two records, one for each quadro; SetUp inserts no employee 10299.
    scriviLog(
        {{chiave(kTfr, "E0"), tfr},
         {chiave(kParziale, "E0"), parziale},
         {chiave(kParziale, "V1", 2), precedente},
         {chiave(QStringLiteral("10299"), "E0"), campi({{"E0001001", "01032012"}, {"E0001032", "1,00"}})},
         {chiave(kFondo, "E0"), fondo},
         {chiave(kV1, "V1", 3), v1}});
  }

  // The listing on a text file, its E0-V1 header prepared.
  // On the preview (`tipo` Dispositivo_Video) its records go to videotmp.txt in anteprima().
  void apriElenco(int tipo = output::Dispositivo_File) {
    output::Stato_Dispositivo& d = output::dispositivo(ambiente());
    d.Tipo_Dispositivo = tipo;
    d.Separatore = scelte.Br;
    elenco = prova.cartella() + QStringLiteral("/Stampa_DMA_INPDAP.txt");
    if (tipo == output::Dispositivo_File) {
      // The answer with the path has to be queued before Init_Dispositivo runs, as the scripted
      // host has no user to ask.
      host().answerSaveFile(elenco);
    } else {
      QDir().mkpath(anteprima());
      // The preview's folder is given through the shared ini, so the entry must be written before
      // the device is opened.
      platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                                 QStringLiteral("PATH_FILE_TEMP"), anteprima());
    }
    int risposta = -1;
    // Zero is the success value; on anything else the ASSERT leaves this function at once and no
    // header is prepared.
    ASSERT_EQ(
        output::Init_Dispositivo(ambiente(), returns::Larghezza_Elenco, risposta,
                                 returns::Finestra_Elenco(QStringLiteral("Stampa_DMA_INPDAP.txt"), kTitolo)),
        0);
    returns::dma::Prepara_Intestazione_DMA(ambiente(), scelte, stato, returns::dma::Foglio_E0_V1);
  }

  QString anteprima() const { return prova.cartella() + QStringLiteral("/temp/"); }

  // Needs the run made in SetUp. Each call gives a new context, on which the UniEmens tests set
  // their writer before the generation.
  returns::dma::Contesto_DMA contesto() {
    returns::dma::Contesto_DMA c{ambiente(), *corsa, scelte, stato, totali};
    c.Path_Files = Path_Files;
    return c;
  }

  static QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    // A file that cannot be opened gives the same empty result as an empty one, and records() then
    // returns an empty list.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }

  // The final file's records, each without CR LF.
  QStringList records(int mese = 3) const {
    const QByteArray b = leggi(fileDma(mese));
    QStringList r;
    // A record takes 1900 bytes: 1897 of data, the A at 1898, then CR LF. The last three are
    // dropped, so the A is not in the result either. The bytes can be cut before decoding because
    // Windows-1252 has one byte per character; 3800 bytes give two records.
    for (qsizetype i = 0; i < b.size(); i += 1900) r << platform::text::fromWindows1252(b.mid(i, 1897));
    return r;
  }

  QString Path_Files;
  QString elenco;
  returns::Scelte_Elenco scelte;
  returns::Stato_Elenco stato;
  returns::monthly::Totali_Elenco totali;
  // Held by pointer because the run is built from ambiente() and parametri() at the end of SetUp,
  // not when the fixture object is constructed.
  std::unique_ptr<returns::dma::Corsa_DMA> corsa;
};

// `testo` against tests/data/returns/dma_file/<caso>; with BRONDAL_AGGIORNA_ORO set the file is
// written instead.
inline void confrontaOro(const QString& caso, const QByteArray& testo) {
  support::confrontaOroRighe(QStringLiteral(BRONDAL_TEST_DATA "/returns/dma_file"), caso, testo);
}

// Both model tables as CSV in key order, against tests/data/returns/dma_file/<caso>.
inline QByteArray copiaVoved(platform::Ambiente& ambiente) {
  QString testo =
      QStringLiteral("tabella;id;key;anno;anno_sel;mese;key1;key2;stbst_id;gru;stbcam_id;scam;cam_s\r\n");
  for (const char* t : {"t", "dma"})
    for (const QString& r : righe(ambiente, QString::fromLatin1(t)))
      testo +=
          QStringLiteral("tb_sti_st_mod_") + QLatin1String(t) + QLatin1Char(';') + r + QStringLiteral("\r\n");
  return testo.toUtf8();
}

}  // namespace prova_file_dma
