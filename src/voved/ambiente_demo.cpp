#include "voved/ambiente_demo.h"

#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace voved {

namespace {

const QString kAmbiente = QStringLiteral("AMBIENTE");

// The generator version of an existing demo database; 0 when it cannot be read.
int versioneFile(const QString& file) {
  try {
    platform::db::Connessione connessione;
    connessione.open({platform::db::Backend::Sqlite, file, {}, {}, {}});
    const int versione = versioneDatabaseDemo(connessione);
    connessione.close();
    return versione;
  } catch (const platform::Errore&) {
    return 0;
  }
}

// The time-clock files go into the exchange folder of the attendance parameters ("C:\\PRESENZE\\" of
// the drive the settings map), only while it holds no file of its own.
void scriviFileTimbrature(const QString& localIni, const QString& cartellaDati,
                          const QList<QPair<QString, QByteArray>>& file) {
  if (file.isEmpty()) return;
  QString unita = platform::ini::readString(localIni, kAmbiente, QStringLiteral("Unita_C"));
  if (unita.isEmpty()) unita = QDir(cartellaDati).filePath(QStringLiteral("C"));
  const QString scambio = QDir(unita).filePath(QStringLiteral("PRESENZE"));
  QDirIterator esistenti(scambio, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  if (esistenti.hasNext()) return;
  for (const auto& [nome, testo] : file) {
    const QString percorso = QDir(scambio).filePath(nome);
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly)) f.write(testo);
  }
}

// One field of a DMA log record: the 8-character code and the value in 16, numbers and dates to
// the right, texts to the left.
QString campoLogDma(const char* codice, const QString& valore, bool testo = false) {
  return QString::fromLatin1(codice) + (testo ? valore.leftJustified(16, QLatin1Char(' '), true)
                                              : valore.rightJustified(16, QLatin1Char(' '), true));
}

QString importoLogDma(double valore) {
  return QString::number(valore, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QPair<QString, QByteArray> fileLogDmaDemo(platform::db::Connessione& db, const OpzioniDemo& opzioni) {
  if (!opzioni.denunceMensili || !opzioni.casiDma) return {};
  const QDate giorno =
      opzioni.giornoCreazione.isValid() ? opzioni.giornoCreazione : QDate(opzioni.annoScolastico + 1, 1, 15);
  const QDate mese = QDate(giorno.year(), giorno.month(), 1).addMonths(-1);
  const QString anno = QString::number(mese.year());
  const QString mm = QStringLiteral("%1").arg(mese.month(), 2, 10, QLatin1Char('0'));
  QByteArray testo;
  // Quadro E0 of the ordinary pay of two employees as an earlier run of the month stored it: the
  // key (the id in at most five characters, "_" up to the structure, "_", the quadro), "=", the
  // fields, "*", blanks up to 9998 characters, CR LF.
  for (const char* id : {kDemoDmaCompleto, kDemoDmaZeri}) {
    platform::db::Recordset rs =
        db.query(QStringLiteral(
                     "SELECT fdc_rtir_impo, fdc_rtir_rit_dip, fdc_rtir_rit_dat FROM tb_sti_rst_irit WHERE "
                     "fs_rtir_dip_id = ? AND fs_rtir_anno = ? AND fs_rtir_mese = ? AND fs_rtir_strl_id = '1' "
                     "AND fs_rtir_rit_id = '0001' ORDER BY fs_rtir_ist_liq"),
                 {QString::fromLatin1(id), anno, mm});
    if (rs.eof()) continue;
    const double imponibile = rs.value(0).toDouble();
    const double contributi = rs.value(1).toDouble() + rs.value(2).toDouble();
    rs.close();
    const QString breve = QString::fromLatin1(id).right(5);
    const QString chiave = breve + QStringLiteral("_____1").right(11 - breve.size()) + QStringLiteral("_E0");
    const QString dal = QStringLiteral("01") + mm + anno;
    const QString al = QStringLiteral("%1").arg(mese.daysInMonth(), 2, 10, QLatin1Char('0')) + mm + anno;
    QString dati =
        campoLogDma("E0001001", dal) + campoLogDma("E0001002", al) +
        campoLogDma("E0001003", QStringLiteral("1")) + campoLogDma("E0001004", QStringLiteral("7")) +
        campoLogDma("E0001005", QStringLiteral("9")) + campoLogDma("E0001007", QStringLiteral("07"), true) +
        campoLogDma("E0001008", QStringLiteral("01"), true) + campoLogDma("E0001011", QStringLiteral("13")) +
        campoLogDma("E0001012", QStringLiteral("4")) + campoLogDma("E0001015", QStringLiteral("30")) +
        campoLogDma("E0001026", importoLogDma(imponibile)) +
        campoLogDma("E0001032", importoLogDma(imponibile)) +
        campoLogDma("E0001033", importoLogDma(contributi));
    const QString record =
        (chiave + QLatin1Char('=') + dati + QLatin1Char('*')).leftJustified(9998, QLatin1Char(' '));
    testo += (record + QStringLiteral("\r\n")).toLatin1();
  }
  if (testo.isEmpty()) return {};
  return {QStringLiteral("EXPORT/DMA/TMP/DMA_") + mm + QLatin1Char('_') + anno + QStringLiteral(".LOG"),
          testo};
}

QPair<QString, QByteArray> fileRegistroDemo(platform::db::Connessione& db, const OpzioniDemo& opzioni) {
  if (!opzioni.scrutini) return {};
  const QString anno = QString::number(opzioni.annoScolastico);
  static const QStringList numeri = {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("6"),
                                     QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("8"),
                                     QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
  static const QStringList giudizi = {QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("O"),
                                      QStringLiteral("S")};
  // The students the register knows: a fiscal code that another student shares is not one of them.
  platform::db::Recordset alunni = db.query(
      QStringLiteral(
          "SELECT DISTINCT a.fs_alu_id, a.fs_alu_cf, s.fs_sit_pstd_id FROM tb_alu_sit s JOIN tb_alu_alunni "
          "a ON a.fs_alu_id = s.fs_sit_alu_id WHERE s.fs_sit_sc_id = ? AND s.fs_sit_as = ? AND "
          "s.fs_sit_flg_act = '1' AND s.fs_sit_pstd_id IS NOT NULL AND LENGTH(a.fs_alu_cf) = 16 AND "
          "(SELECT COUNT(*) FROM tb_alu_alunni b WHERE b.fs_alu_cf = a.fs_alu_cf) = 1 ORDER BY "
          "a.fs_alu_id"),
      {Scuola_Demo_Selezionata, anno});
  QByteArray testo;
  int i = 0;
  QString ultimo;
  for (; !alunni.eof(); alunni.moveNext()) {
    const QString id = alunni.text(QStringLiteral("fs_alu_id"));
    if (id == ultimo) continue;  // one plan per student
    ultimo = id;
    const QString cf = alunni.text(QStringLiteral("fs_alu_cf"));
    platform::db::Recordset materie = db.query(
        QStringLiteral(
            "SELECT p.fs_pmat_mat_id, m.fs_mat_flg_tm FROM tb_alu_pmat p JOIN tb_alu_mat m ON m.fs_mat_id = "
            "p.fs_pmat_mat_id WHERE p.fs_pmat_id = ? ORDER BY p.fs_pmat_mat_id"),
        {alunni.text(QStringLiteral("fs_sit_pstd_id"))});
    int j = 0;
    for (; !materie.eof(); materie.moveNext(), ++j) {
      // Religion is judged, the other subjects have a number.
      const bool religione = materie.text(QStringLiteral("fs_mat_flg_tm")) == QLatin1String("1");
      const QString voto =
          religione ? giudizi.at((i + j) % giudizi.size()) : numeri.at((i * 7 + j * 3) % numeri.size());
      testo += (cf + QLatin1Char(';') + materie.text(QStringLiteral("fs_pmat_mat_id")) + QLatin1Char('*') +
                voto + QLatin1Char('*') + QString::number((i * 3 + j * 5) % 11) + QStringLiteral(";\r\n"))
                   .toLatin1();
    }
    ++i;
  }
  if (testo.isEmpty()) return {};
  return {QStringLiteral("Registro_Elettronico_") + anno + QStringLiteral(".txt"), testo};
}

namespace {

// The register's vote file goes into the student exchange folder ("C:\EXPORT\ALUNNI\" of the drive
// the settings map), only while there is none of its name.
void scriviRegistroDemo(const QString& localIni, const QString& cartellaDati, const QString& fileDatabase,
                        const OpzioniDemo& opzioni) {
  if (!opzioni.scrutini) return;
  QPair<QString, QByteArray> registro;
  try {
    platform::db::Connessione connessione;
    connessione.open({platform::db::Backend::Sqlite, fileDatabase, {}, {}, {}});
    registro = fileRegistroDemo(connessione, opzioni);
    connessione.close();
  } catch (const platform::Errore&) {
    return;
  }
  if (registro.first.isEmpty()) return;
  QString unita = platform::ini::readString(localIni, kAmbiente, QStringLiteral("Unita_C"));
  if (unita.isEmpty()) unita = QDir(cartellaDati).filePath(QStringLiteral("C"));
  const QString cartella = QDir(unita).filePath(QStringLiteral("EXPORT/ALUNNI"));
  const QString percorso = QDir(cartella).filePath(registro.first);
  if (QFileInfo::exists(percorso) || !QDir().mkpath(cartella)) return;
  QFile f(percorso);
  if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) f.write(registro.second);
}

// The month's DMA log of an earlier run goes into the output folder of the returns' parameters
// ("C:\EXPORT\" of the drive the settings map), only while there is none.
void scriviLogDma(const QString& localIni, const QString& cartellaDati, const QString& fileDatabase,
                  const OpzioniDemo& opzioni) {
  if (!opzioni.denunceMensili || !opzioni.casiDma) return;
  QPair<QString, QByteArray> log;
  try {
    platform::db::Connessione connessione;
    connessione.open({platform::db::Backend::Sqlite, fileDatabase, {}, {}, {}});
    log = fileLogDmaDemo(connessione, opzioni);
    connessione.close();
  } catch (const platform::Errore&) {
    return;
  }
  if (log.first.isEmpty()) return;
  QString unita = platform::ini::readString(localIni, kAmbiente, QStringLiteral("Unita_C"));
  if (unita.isEmpty()) unita = QDir(cartellaDati).filePath(QStringLiteral("C"));
  const QString percorso = QDir(unita).filePath(log.first);
  if (QFileInfo::exists(percorso)) return;
  QDir().mkpath(QFileInfo(percorso).absolutePath());
  QFile f(percorso);
  if (f.open(QIODevice::WriteOnly)) f.write(log.second);
}

QList<QPair<QString, QByteArray>> creaDatabase(const QString& file, const OpzioniDemo& opzioni) {
  QList<QPair<QString, QByteArray>> timbrature;
  // Built under a temporary name and put in place at the end, so an interrupted run never leaves
  // half a database behind.
  const QString temporaneo = file + QStringLiteral(".nuovo");
  QFile::remove(temporaneo);
  {
    platform::db::Connessione connessione;
    connessione.open({platform::db::Backend::Sqlite, temporaneo, {}, {}, {}});
    creaDatabaseDemo(connessione, opzioni);
    timbrature = demo::fileTimbratureDemo(connessione, opzioni);
    connessione.close();
  }
  if ((QFileInfo::exists(file) && !QFile::remove(file)) || !QFile::rename(temporaneo, file)) {
    QFile::remove(temporaneo);
    throw platform::Errore(platform::codici::ErroreAccessoPercorso,
                           QStringLiteral("Impossibile creare il Data Base dimostrativo <%1>").arg(file));
  }
  return timbrature;
}

// The monthly returns' parameters of the year before the demo's, as their dialog writes them, so
// that the dialog proposes them for the demo's year; and the producer's codes the returns carry.
// The school has one INPS position: the accessory pay's ("Comp_Acces") is left empty, and its
// accessory pay goes with the ordinary pay.
void scriviParametriInviiDemo(const QString& fileIni, const OpzioniDemo& opzioni) {
  const QString anno = QString::number(annoParametriInviiDemo(opzioni));
  const QString dm10 = QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA ") + anno;
  const QString m770 = QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 ") + anno;
  QString codici770;
  for (const char* codice : {"0001", "0005", "0009", "0010", "0011"})
    codici770 += QString::fromLatin1(codice).leftJustified(11);
  for (int i = 5; i < 13; ++i) codici770 += QStringLiteral("0000").leftJustified(11);
  // With the DMA, the body that pays the fixed pay (the ministry of the economy) has its own code.
  codici770 += QStringLiteral("80185250588") +
               (opzioni.modelliDma || opzioni.casiDma ? QStringLiteral("80415740580")
                                                      : QStringLiteral("00000000000")) +
               QStringLiteral("0");
  const std::pair<QString, QString> valori[] = {
      {QStringLiteral("Parametri_"), QStringLiteral("0001      0001      0002      0002")},
      {QStringLiteral("Comp_Ordin"), QStringLiteral("5400012345540011101") +
                                         QStringLiteral("3A").leftJustified(16) + QStringLiteral("FT01PT01")},
      {QStringLiteral("Path_Files"), QStringLiteral("C:\\EXPORT\\")},
      {QStringLiteral("Codice_Ateco"), QStringLiteral("853100")},
      {QStringLiteral("Tipo_Contribuzione"), QStringLiteral("71")},
      {QStringLiteral("Si_Ret_Eff"), QStringLiteral("1")},
  };
  for (const auto& [chiave, valore] : valori)
    platform::ini::writeStringIfEmpty(fileIni, dm10, chiave, valore);
  platform::ini::writeStringIfEmpty(fileIni, m770, QStringLiteral("Codici_770"), codici770);
  // Structure 4103 of the accessory-pay rows among the structures (codes 21 to 30) left out of the
  // INPDAP returns. With the DMA cases also their quadro V1 structure among the first ten codes, and
  // one structure in each arrears list (characters 41-80 of the year before, 121-160 of two years
  // before).
  if (opzioni.denunceMensili && opzioni.casiDma) {
    QString codici(160, QLatin1Char('0'));
    codici.replace(0, 4, QString::fromLatin1(kDemoDmaStrutturaV1));
    codici.replace(40, 4, QString::fromLatin1(kDemoDmaStrutturaArretratiAnnoPrima));
    if (opzioni.compensiAccessori) codici.replace(80, 4, QStringLiteral("4103"));
    codici.replace(120, 4, QString::fromLatin1(kDemoDmaStrutturaArretratiDueAnni));
    platform::ini::writeStringIfEmpty(fileIni, dm10, QStringLiteral("Strutture_Su_V1"), codici);
  } else if (opzioni.denunceMensili && opzioni.compensiAccessori) {
    platform::ini::writeStringIfEmpty(fileIni, dm10, QStringLiteral("Strutture_Su_V1"),
                                      QString(80, QLatin1Char('0')) + QStringLiteral("4103"));
  }
  // The default accounts of the DMA payment slips, shared by every year: the bank one a valid IBAN.
  if (opzioni.modelliDma) {
    const QString conti = QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA");
    const std::pair<const char*, const char*> fondi[] = {
        {"Contr_INPDAP", "T-0001"}, {"Contr_TFR", "T-0007"}, {"Contr_FC", "T-0009"}};
    for (const auto& [chiave, tesoreria] : fondi)
      platform::ini::writeStringIfEmpty(fileIni, conti, QString::fromLatin1(chiave),
                                        QLatin1Char('|') + QString::fromLatin1(tesoreria).leftJustified(10) +
                                            QStringLiteral("12345678  ") +
                                            QStringLiteral("IT60X0542811101000000123456") + QLatin1Char('|'));
  }
  // The two sections of the Modello 770 of 2013: the institute, its head (the first of the year's
  // payees) and the INPS withholding code; the ordinary-pay liquidation codes, the ministry's fiscal
  // code and the flag that proposes the INPS data; the date the head took office and the auditors.
  if (opzioni.denunceMensili && opzioni.modelli770) {
    const QString dm10_2013 = QStringLiteral("PARAMETRI PROCEDURA DM10/M GLA 2013");
    const QString m770_2013 = QStringLiteral("PARAMETRI PROCEDURA MODELLO 770 2013");
    const std::pair<QString, QString> valori2013[] = {
        {QStringLiteral("Parametri_"), QStringLiteral("0001").leftJustified(10) +
                                           QString::fromLatin1(kDemo770Primo).leftJustified(10) +
                                           QStringLiteral("0002").leftJustified(10) + QStringLiteral("0002")},
        {QStringLiteral("Comp_Ordin"), QStringLiteral("5400012345540011101") +
                                           QStringLiteral("3A").leftJustified(16) +
                                           QStringLiteral("FT01PT01")},
        {QStringLiteral("Path_Files"), QStringLiteral("C:\\EXPORT\\")},
        {QStringLiteral("Codice_Ateco"), QStringLiteral("853100")},
    };
    for (const auto& [chiave, valore] : valori2013)
      platform::ini::writeStringIfEmpty(fileIni, dm10_2013, chiave, valore);
    QString codici2013;
    for (const char* codice : {"0001", "0005", "0009", "0010", "0011"})
      codici2013 += QString::fromLatin1(codice).leftJustified(11);
    for (int i = 5; i < 13; ++i) codici2013 += QStringLiteral("0000").leftJustified(11);
    codici2013 += QStringLiteral("80185250588") + QStringLiteral("00000000000") + QStringLiteral("1");
    const std::pair<QString, QString> valori770[] = {
        {QStringLiteral("Codici_770"), codici2013},
        {QStringLiteral("Data_Carica"), QStringLiteral("01/09/2010")},
        {QStringLiteral("Cod_Fis_Revisore_1"),
         codiceFiscale(QStringLiteral("GIOMMI"), QStringLiteral("LAURA"), QDate(1964, 2, 11),
                       QLatin1Char('F'), QStringLiteral("G478"))},
        {QStringLiteral("Cod_Fis_Revisore_2"),
         codiceFiscale(QStringLiteral("SANTUCCI"), QStringLiteral("MAURO"), QDate(1959, 10, 2),
                       QLatin1Char('M'), QStringLiteral("H501"))},
        {QStringLiteral("Tipo_Revisore"), QStringLiteral("2")},
    };
    for (const auto& [chiave, valore] : valori770)
      platform::ini::writeStringIfEmpty(fileIni, m770_2013, chiave, valore);
    // The final file of the 770 carries the producer's code, which the tax agency's checks verify
    // down to its office code: a producer whose VAT number passes them.
    platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Cf_Brondal"),
                                      QStringLiteral("01234560017"));
    platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Pi_Brondal"),
                                      QStringLiteral("01234560017"));
  }
  // A demo producer whose fiscal code and VAT number have valid check digits.
  platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Cf_Brondal"),
                                    QStringLiteral("01234567897"));
  platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Pi_Brondal"),
                                    QStringLiteral("01234567897"));
}

}  // namespace

namespace {

// The sample command file of the SQL command tool, in the folder that its default "C:\SQL\" stands
// for; a file already there is the person's and stays.
void scriviComandiSqlDemo(const QString& localIni, const QString& cartellaDati) {
  QString unita = platform::ini::readString(localIni, kAmbiente, QStringLiteral("Unita_C"));
  if (unita.isEmpty()) unita = QDir(cartellaDati).filePath(QStringLiteral("C"));
  const QString cartella = QDir(unita).filePath(QStringLiteral("SQL"));
  const QString file = QDir(cartella).filePath(QStringLiteral("prova.sql"));
  if (QFileInfo::exists(file) || !QDir().mkpath(cartella)) return;
  QFile comandi(file);
  if (!comandi.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
  comandi.write(
      "* File di comandi di prova: ogni riga che non comincia con \"*\" e' un comando SQL.\r\n"
      "* Le righe che cominciano con \"*\" sono commenti; \"*RIMUOVI\" elimina il file dopo l'esecuzione.\r\n"
      "* Esempio: UPDATE tb_cnt_prgatt SET fs_prgatt_den = 'Nuovo nome' WHERE fs_prgatt_sc = '0005' AND "
      "fs_prgatt_aggr_id = 'P' AND fi_prgatt_id = 3\r\n");
}

// The sample SIDI workbooks in the folder that the student exchange folder's default
// "C:\EXPORT\ALUNNI\" stands for; a workbook already there is the person's and stays.
void copiaCampioniSidiDemo(const QString& localIni, const QString& cartellaDati,
                           const QString& cartellaProgramma) {
  const QDir campioni(QDir(cartellaProgramma).filePath(QStringLiteral("esempi/sidi")));
  if (cartellaProgramma.isEmpty() || !campioni.exists()) return;
  QString unita = platform::ini::readString(localIni, kAmbiente, QStringLiteral("Unita_C"));
  if (unita.isEmpty()) unita = QDir(cartellaDati).filePath(QStringLiteral("C"));
  const QString cartella = QDir(unita).filePath(QStringLiteral("EXPORT/ALUNNI"));
  if (!QDir().mkpath(cartella)) return;
  for (const QString& nome : campioni.entryList({QStringLiteral("*.xls")}, QDir::Files, QDir::Name)) {
    const QString destinazione = QDir(cartella).filePath(nome);
    if (!QFileInfo::exists(destinazione)) QFile::copy(campioni.filePath(nome), destinazione);
  }
}

// The sample set of another installation of the student exchange in the subfolder "ESEMPIO" of the
// exchange folder; a file already there is the person's and stays.
void copiaSetScambioDemo(const QString& localIni, const QString& cartellaDati,
                         const QString& cartellaProgramma) {
  const QDir set(QDir(cartellaProgramma).filePath(QStringLiteral("esempi/scambio_alunni")));
  if (cartellaProgramma.isEmpty() || !set.exists()) return;
  QString unita = platform::ini::readString(localIni, kAmbiente, QStringLiteral("Unita_C"));
  if (unita.isEmpty()) unita = QDir(cartellaDati).filePath(QStringLiteral("C"));
  const QString cartella = QDir(unita).filePath(QStringLiteral("EXPORT/ALUNNI/ESEMPIO"));
  if (!QDir().mkpath(cartella)) return;
  for (const QString& nome : set.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
    const QString destinazione = QDir(cartella).filePath(nome);
    if (!QFileInfo::exists(destinazione)) QFile::copy(set.filePath(nome), destinazione);
  }
}

// The school's folders of the student and budget documents, as an installation's shared settings
// hold them: each window then puts the templates the suite ships into its templates folder and
// lists them. The editors are the workstation's own: the settings dialog asks for them once.
void scriviParametriDocumentiDemo(const QString& fileIni, const OpzioniDemo& opzioni) {
  if (opzioni.documentiAlunni) {
    platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Path_Testi"),
                                      QStringLiteral("C:\\VOVED\\MODELLI\\ALUNNI\\"));
    platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Path_File_Rtf"),
                                      QStringLiteral("C:\\DOC_ALU\\"));
    platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Estens_files"),
                                      QStringLiteral(".TXT"));
  }
  if (opzioni.documentiBilancio) {
    platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Path_Img_Bil"),
                                      QStringLiteral("C:\\VOVED\\MODELLI\\BILANCIO\\"));
    platform::ini::writeStringIfEmpty(fileIni, kAmbiente, QStringLiteral("Path_File_Bil"),
                                      QStringLiteral("C:\\DOC_BIL\\"));
  }
}

}  // namespace

int annoParametriInviiDemo(const OpzioniDemo& opzioni) {
  // The returns windows open on the year the work area selects, which the set-up writes as the
  // school year's first calendar year ("AppSelAnno").
  return opzioni.annoScolastico - 1;
}

void scriviIniAreaDemo(const QString& cartella, const QString& area, const OpzioniDemo& opzioni) {
  const QString file = QDir(cartella).filePath(area.toUpper() + QStringLiteral(".INI"));
  const QString anno = QString::number(opzioni.annoScolastico);
  platform::ini::writeString(file, QStringLiteral("Application"), QStringLiteral("AppSelSc"),
                             Scuola_Demo_Selezionata);
  platform::ini::writeString(file, QStringLiteral("Application"), QStringLiteral("AppSelAnno"), anno);
  platform::ini::writeString(file, QStringLiteral("Application"), QStringLiteral("AppSelAnnoScol"),
                             anno + QLatin1Char('/') + QString::number(opzioni.annoScolastico + 1));
  platform::ini::writeString(file, QStringLiteral("File"), QStringLiteral("LibDataBasePath"),
                             QStringLiteral("C:\\VOVED\\DB\\"));
}

namespace {

// A Windows folder ("C:\EXPORT\"); a value of a setting that names no folder gives nothing.
QString cartellaNominata(const QString& valore) {
  const QString v = valore.trimmed();
  if (v.size() < 3 || !v.at(0).isLetter() || v.at(1) != QLatin1Char(':') || v.at(2) != QLatin1Char('\\'))
    return {};
  if (v.endsWith(QLatin1Char('\\'))) return v;
  // A path without a trailing "\" names a folder unless its last name has an extension (a file).
  return v.mid(v.lastIndexOf(QLatin1Char('\\')) + 1).contains(QLatin1Char('.')) ? QString() : v;
}

// Every folder that the demo's settings (the local file and the work areas') and its tables name,
// and those the windows propose on their own, made on the drive the settings map: on a fresh home
// each window finds the folder it writes to. A folder that cannot be made is left to the window,
// which tells it.
void creaCartelleDemo(const QString& localIni, const QString& cartellaDati, const QString& cartellaVoved,
                      const QString& fileDatabase) {
  // The folders the windows propose by themselves: the inventory's export file.
  QStringList cartelle{QStringLiteral("C:\\VOVED\\Documenti\\")};
  QStringList impostazioni{localIni};
  for (const QString& area : QDir(cartellaVoved).entryList({QStringLiteral("*.INI")}, QDir::Files))
    impostazioni << QDir(cartellaVoved).filePath(area);
  for (const QString& file : impostazioni)
    for (const QString& sezione : platform::ini::sections(file))
      for (const auto& [chiave, valore] : platform::ini::entries(file, sezione)) {
        (void)chiave;
        cartelle << cartellaNominata(valore);
      }
  const std::pair<const char*, const char*> colonne[] = {{"tb_sti_cu_par_brondal", "fs_par_path_matr"},
                                                         {"tb_sti_cu_par_brondal", "fs_par_path_dest"},
                                                         {"tb_peo_parm_brondal", "fs_parm_path_file"}};
  try {
    platform::db::Connessione connessione;
    connessione.open({platform::db::Backend::Sqlite, fileDatabase, {}, {}, {}});
    for (const auto& [tabella, colonna] : colonne) {
      try {
        // Names of the demo's own tables, never of a person's input.
        for (platform::db::Recordset rs =
                 connessione.query(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                                   QStringLiteral(" FROM ") + QString::fromLatin1(tabella));
             !rs.eof(); rs.moveNext())
          cartelle << cartellaNominata(rs.text(QString::fromLatin1(colonna)));
      } catch (const platform::Errore&) {
        // A table of an area the demo left out.
      }
    }
    connessione.close();
  } catch (const platform::Errore&) {
    // No database to read: the settings' folders are made all the same.
  }
  const platform::paths::PathMapper percorsi([&](QChar unita) {
    const QString cartella =
        platform::ini::readString(localIni, kAmbiente, QStringLiteral("Unita_") + unita.toUpper());
    return cartella.isEmpty() ? QDir(cartellaDati).filePath(QString(unita.toUpper())) : cartella;
  });
  cartelle.removeAll(QString());
  cartelle.removeDuplicates();
  for (const QString& cartella : cartelle) QDir().mkpath(percorsi.toNative(cartella));
}

}  // namespace

AmbienteDemo preparaAmbienteDemo(const QString& localIni, const QString& cartellaDati,
                                 const OpzioniDemo& opzioni, const QString& cartellaProgramma) {
  AmbienteDemo demo;
  const QDir dati(cartellaDati);
  demo.fileDatabase = dati.filePath(QStringLiteral("demo/voved.db"));
  demo.cartellaVoved = dati.filePath(QStringLiteral("demo/voved"));

  const bool configurato =
      !platform::ini::readString(localIni, kAmbiente, QStringLiteral("Tipo_Data_Base")).isEmpty();
  if (configurato) {
    // Someone chose a database already: only a missing demo database that is still chosen is rebuilt.
    const QString tipo = platform::ini::readString(localIni, kAmbiente, QStringLiteral("Tipo_Data_Base"));
    const QString file = platform::ini::readString(localIni, kAmbiente, QStringLiteral("File_Data_Base"));
    if (tipo.compare(QStringLiteral("SQLITE"), Qt::CaseInsensitive) != 0 || file != demo.fileDatabase)
      return demo;
  }

  if (!QDir().mkpath(demo.cartellaVoved))
    throw platform::Errore(platform::codici::PercorsoNonTrovato,
                           QStringLiteral("Impossibile creare la cartella <%1>").arg(demo.cartellaVoved));
  if (!QFileInfo::exists(demo.fileDatabase) || versioneFile(demo.fileDatabase) < Versione_Generatore_Demo) {
    scriviFileTimbrature(localIni, cartellaDati, creaDatabase(demo.fileDatabase, opzioni));
    demo.creato = true;
  }
  for (const char* area : {"ALU", "LTS", "PER", "CNT", "RET", "MAG"}) {
    const QString file =
        QDir(demo.cartellaVoved).filePath(QString::fromLatin1(area) + QStringLiteral(".INI"));
    // A new database comes with its own selection: the year it was built for.
    if (demo.creato || !QFileInfo::exists(file))
      scriviIniAreaDemo(demo.cartellaVoved, QString::fromLatin1(area), opzioni);
  }
  // A new demo database, or a new workstation, finds the month's DMA log of an earlier run and the
  // register's vote file (when there is none yet).
  if (demo.creato || !configurato) {
    scriviLogDma(localIni, cartellaDati, demo.fileDatabase, opzioni);
    scriviRegistroDemo(localIni, cartellaDati, demo.fileDatabase, opzioni);
  }
  if (opzioni.strumentiUtilita) scriviComandiSqlDemo(localIni, cartellaDati);
  if (opzioni.importSidi) copiaCampioniSidiDemo(localIni, cartellaDati, cartellaProgramma);
  if (opzioni.scambioAlunni) copiaSetScambioDemo(localIni, cartellaDati, cartellaProgramma);
  if (!configurato) {
    platform::ini::writeString(localIni, kAmbiente, QStringLiteral("Tipo_Data_Base"),
                               QStringLiteral("SQLITE"));
    platform::ini::writeString(localIni, kAmbiente, QStringLiteral("File_Data_Base"), demo.fileDatabase);
    platform::ini::writeString(localIni, kAmbiente, QStringLiteral("Path_Voved"), demo.cartellaVoved);
    scriviParametriInviiDemo(localIni, opzioni);
    scriviParametriDocumentiDemo(localIni, opzioni);
    if (opzioni.timbrature) {
      // The attendance sheets count the service given on a permit day and ignore the gaps under
      // "Altra attività".
      const QString sezione = QStringLiteral("PARAMETRI STAMPA FOGLI PRESENZA");
      platform::ini::writeString(localIni, sezione, QStringLiteral("Permessi_Da_Ignorare"),
                                 QStringLiteral("ALTR"));
      platform::ini::writeString(localIni, sezione, QStringLiteral("Totali_Assenze_da_Conteggiare"),
                                 QStringLiteral("PR   "));
      // The attendance prints propose the ATA staff, who punch.
      platform::ini::writeString(localIni, sezione, QStringLiteral("Proponi_Ata_Docenti"),
                                 QStringLiteral("0"));
    }
  }
  // Once, when the demo is new here: later the folders are the person's, made or moved as they wish.
  if (demo.creato || !configurato)
    creaCartelleDemo(localIni, cartellaDati, demo.cartellaVoved, demo.fileDatabase);
  return demo;
}

}  // namespace voved
