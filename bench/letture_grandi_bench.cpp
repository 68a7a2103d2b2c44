// The readers of outside files on inputs of 100 MB: how long each takes and how much memory it
// holds at its peak beyond what the process held before, against the file's size (the goal is at
// most three times the file). A reader that refuses the input fails the benchmark.

#include "banco_stampa.h"
#include "letture_grandi.h"

#include "attendance/punches/acquisizione.h"
#include "exchange/scrutiny/corsa_scrutinio.h"
#include "exchange/scrutiny/file_scrutinio.h"
#include "exchange/scrutiny/importa_registro.h"
#include "exchange/scrutiny/liste.h"
#include "exchange/sidi_students/importa_sidi.h"
#include "exchange/sidi_students/liste_scuole_classi.h"
#include "exchange/staff/esportazione.h"
#include "exchange/staff/import_personale.h"
#include "exchange/staff/lettura.h"
#include "exchange/staff/tracciati.h"
#include "exchange/students/esportazione.h"
#include "exchange/students/lettura_set.h"
#include "exchange/students/testata.h"
#include "exchange/students/tracciati.h"
#include "inventory/maintenance/importa.h"
#include "inventory/maintenance/scambio.h"
#include "returns/dma/log_dma.h"
#include "returns/m770/archivi_log.h"
#include "returns/monthly/elementi_xml.h"
#include "shell/globali.h"
#include "shell/impostazioni.h"
#include "shell/login.h"
#include "shell/parametri.h"
#include "support/ambiente_prova.h"
#include "support/scrittura_xls.h"
#include "textbooks/lettore_aie.h"
#include "tools/sql_commands/qvcmdsql.h"
#include "tools/xml_cleaner/ctrl_xml.h"

#include "platform/errors/errore.h"
#include "platform/ini/ini.h"
#include "platform/text/codec.h"
#include "platform/text/textfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <mimalloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace {

using bench::kByteGrandi;
using bench::misura;
using bench::piccoDi;
using bench::scriviRipetuto;

// The lines of a delimited exchange file (staff, students, inventory, SQL commands): 200 characters
// a line, a few of them beyond ASCII.
void RigheDiTesto100MB(benchmark::State& state) {
  QTemporaryDir dir;
  const QString percorso = scriviRipetuto(
      dir, QStringLiteral("righe.txt"), {},
      [](qint64 n) {
        return QByteArray::number(n).rightJustified(10, '0') + "|ROSSI|MARIO|CITT\xC0 DI CASTELLO|" +
               QByteArray(160, 'x') + "\r\n";
      },
      kByteGrandi);
  misura(state, percorso, [&] {
    const QStringList righe = platform::text::readLines(percorso);
    return righe.isEmpty() ? QStringLiteral("no line read") : QString();
  });
}

// The month's DMA log: whole records of 10,000 bytes, each with its quadri, read and checked as the
// definitive file reads them.
void LogDma100MB(benchmark::State& state) {
  QTemporaryDir dir;
  const auto record = [](qint64 n) {
    QString campi;
    for (int m = 1; m <= 40; ++m)
      campi += QStringLiteral("E0") + QString::number(m).rightJustified(3, QLatin1Char('0')) +
               QStringLiteral("032") + QStringLiteral("%1,00").arg(1000 + m).rightJustified(16);
    const QString chiave =
        QStringLiteral("%1").arg(n % 99999, 5, 10, QLatin1Char('0')) + QStringLiteral("__0045_E0");
    return returns::dma::Record_Log_DMA(chiave, campi).toLatin1();
  };
  const QString percorso = scriviRipetuto(dir, QStringLiteral("DMA_03_2012.LOG"), {}, record, kByteGrandi);
  misura(state, percorso, [&] {
    const QStringList righe = returns::m770::Record_File_Log(percorso);
    const int danneggiata = returns::dma::Record_Log_DMA_Danneggiato(righe, QFile(percorso).size());
    return danneggiata > 0 ? returns::dma::Testo_Log_DMA_Danneggiato(percorso, danneggiata) : QString();
  });
}

// An AIE adoption file: one adoption a line, 15 fields.
void AdozioniAie100MB(benchmark::State& state) {
  QTemporaryDir dir;
  const QString percorso = scriviRipetuto(
      dir, QStringLiteral("adozioni.txt"),
      "COD. MIN.LE\tANNO\tSEZ\tTIPO\tMATERIA\tCODICE\tAUTORI\tTITOLO\tSOTTOTITOLO\tVOL\tEDITORE\tPREZZO\t"
      "NUOVA ADOZ\tDA ACQUIST\tCONSIGLIATO\r\n",
      [](qint64 n) {
        return "PGMM812011\t1\tA\tSECONDARIA I GRADO\tITALIANO\t97888" + QByteArray::number(n) +
               "\tAUTORE\tTITOLO DEL LIBRO\t\t1\tEDITORE\t12,50\tS\tN\tN\r\n";
      },
      kByteGrandi);
  misura(state, percorso, [&] {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("cannot open the file");
    const textbooks::Lettura_AIE l = textbooks::Leggi_Righe_AIE(f.readAll(), percorso);
    return l.Errore;
  });
}

// `nome` in `cartella` made 100 MB of its own lines repeated; false when it cannot be.
bool ripetiA100MB(const QString& cartella, const QString& nome) {
  const QString percorso = QDir(cartella).filePath(nome);
  QByteArray righe;
  {
    QFile f(percorso);
    if (f.open(QIODevice::ReadOnly)) righe = f.readAll();
  }
  QFile f(percorso);
  if (righe.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  for (qint64 scritti = 0; scritti < kByteGrandi;) scritti += f.write(righe);
  return true;
}

// The check of a staff set one of whose files is 100 MB: the demo's staff exported, that file's
// lines repeated (the check reads each line on its own; the deciding is not run). Its memory is
// against the whole set's size.
// The demo's staff exported into `cartella` with the columns the layouts require that the demo
// leaves empty filled, as in the exchange benchmark; false (the state marked) when it cannot be.
bool esportaPersonale(benchmark::State& state, bench::BancoStampa& banco, const QString& cartella) {
  namespace st = exchange::staff;
  platform::db::Connessione& db = banco.ambiente.connessione();
  // The columns the layouts require that the demo leaves empty, as in the exchange benchmark.
  for (int file = st::File_Anagrafe; file <= st::File_Assenze; ++file) {
    const st::Tracciato_Personale& t = st::Tracciato_Del_File(file);
    for (const st::Campo_Personale& c : t.campi) {
      if (c.scrittura != st::Scrittura::Valore) continue;
      const bool testo = c.tipo == st::Tipo_Campo::Testo || c.tipo == st::Tipo_Campo::Codice_Fiscale;
      const bool numero = c.tipo == st::Tipo_Campo::Intero || c.tipo == st::Tipo_Campo::Valore_Numerico ||
                          c.tipo == st::Tipo_Campo::Decimale_Punto ||
                          c.tipo == st::Tipo_Campo::Decimale_Virgola;
      if (!testo && !numero) continue;
      try {
        db.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL")
                       .arg(QString::fromLatin1(t.tabella), QString::fromLatin1(c.colonna),
                            testo ? QStringLiteral("''") : QStringLiteral("0")));
      } catch (const std::exception&) {
        // A column the demo's table lacks.
      }
    }
  }
  db.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_estr_amm = 'N' WHERE fs_dip_estr_amm = 'S'"));
  db.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_sosp = '0' WHERE fs_dip_sosp = '1'"));
  QDir().mkpath(cartella);
  st::Selezione_Personale selezione;
  if (st::Esporta_Personale(banco.ambiente, QStringLiteral("EXPORT"), cartella, selezione).value_or(0) <= 0) {
    state.SkipWithError("the demo's staff could not be exported");
    return false;
  }
  return true;
}

void setPersonale100MB(benchmark::State& state, int grande) {
  namespace st = exchange::staff;
  support::ScriptedHost host;
  host.answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  bench::BancoStampa banco(host, 1);
  const QString cartella = banco.dir.filePath(QStringLiteral("scambio"));
  if (!esportaPersonale(state, banco, cartella)) return;
  // With Ana_Dip.txt large the other two files are left out, as the check of the large file alone.
  if (grande == st::File_Anagrafe)
    for (int file : {st::File_Servizi, st::File_Assenze})
      QFile::remove(QDir(cartella).filePath(st::Nome_File_Personale(file)));
  if (!ripetiA100MB(cartella, st::Nome_File_Personale(grande))) {
    state.SkipWithError("the exported file could not be read or rewritten");
    return;
  }
  misura(state, QDir(cartella).filePath(st::Nome_File_Personale(grande)), [&] {
    const st::Set_Personale set = st::Leggi_Set_Personale(cartella);
    const bool righe = !set.anagrafe.isEmpty() && (grande != st::File_Servizi || !set.servizi.isEmpty()) &&
                       (grande != st::File_Assenze || !set.assenze.isEmpty());
    return set.rifiuto.isEmpty() && righe ? QString() : set.rifiuto + QStringLiteral(" (no line)");
  });
}

// A host that answers Yes to every question and OK to every other box, keeping only the texts of the
// boxes that tell an error (a run of 100 MB asks and warns too often to keep every text).
class HostSiOkLeggero : public support::ScriptedHost {
 public:
  int messageBox(const QString& testo, int style, const QString&) override {
    ++mostrati;
    const int bottoni = style & 7;
    if (bottoni == platform::mb::YesNo || bottoni == platform::mb::YesNoCancel) return platform::mb::Yes;
    if (errori.size() < 20) {
      if (testo.startsWith(QStringLiteral("Si è verificato")) ||
          testo.contains(QStringLiteral("erminata con errori")) ||
          testo.startsWith(QStringLiteral("Il database è in uso")))
        ++errori[testo];
    }
    return platform::mb::Ok;
  }
  long long mostrati = 0;
  std::map<QString, int> errori;
};

// How the staff set of 100 MB is made for the deciding.
enum class Set_Grande {
  Anagrafe_Ripetuta,  // Ana_Dip.txt the exported employees over and over: each line asked again
  Anagrafe_Nuova,     // Ana_Dip.txt of distinct employees, all new to the database
  Servizi_Di_Uno,     // Ser_Dip.txt one employee's services over and over: each asked again
  Assenze_Di_Uno,     // Ass_Dip.txt one employee's absences over and over: each one left out
};

// `percorso`'s lines, with their ends.
QList<QByteArray> righeDi(const QString& percorso) {
  QFile f(percorso);
  QList<QByteArray> righe;
  if (!f.open(QIODevice::ReadOnly)) return righe;
  while (!f.atEnd()) {
    const QByteArray r = f.readLine();
    if (!r.trimmed().isEmpty()) righe << r;
  }
  return righe;
}

// The deciding of a staff import (Decidi_Import_Personale, every question answered Yes) on a set one
// of whose files is 100 MB, read before it is measured: the time and the memory the deciding takes,
// against that file's size. It takes the time of its lines, not of their square.
void decidiPersonale100MB(benchmark::State& state, Set_Grande tipo) {
  namespace st = exchange::staff;
  HostSiOkLeggero host;
  bench::BancoStampa banco(host, 1);
  const QString cartella = banco.dir.filePath(QStringLiteral("scambio"));
  if (!esportaPersonale(state, banco, cartella)) return;
  const int file = tipo == Set_Grande::Servizi_Di_Uno   ? st::File_Servizi
                   : tipo == Set_Grande::Assenze_Di_Uno ? st::File_Assenze
                                                        : st::File_Anagrafe;
  const QString percorso = QDir(cartella).filePath(st::Nome_File_Personale(file));
  if (file == st::File_Anagrafe)
    for (int altro : {st::File_Servizi, st::File_Assenze})
      QFile::remove(QDir(cartella).filePath(st::Nome_File_Personale(altro)));
  QList<QByteArray> righe = righeDi(percorso);
  if (righe.isEmpty()) {
    state.SkipWithError("the exported file holds no line");
    return;
  }
  if (file != st::File_Anagrafe) {
    // The first employee's lines only: his block is what the deciding walks for him.
    const QByteArray id = righe.front().left(righe.front().indexOf('|') + 1);
    QList<QByteArray> suoi;
    for (const QByteArray& r : righe)
      if (r.startsWith(id)) suoi << r;
    righe = suoi;
  }
  {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      state.SkipWithError("the exported file could not be rewritten");
      return;
    }
    qint64 scritti = 0;
    for (qint64 n = 0; scritti < kByteGrandi; ++n) {
      QByteArray r = righe.at(n % righe.size());
      if (tipo == Set_Grande::Anagrafe_Nuova) {
        // A tax code and an id of its own, in the places of the exported ones.
        QList<QByteArray> campi = r.split('|');
        campi[0] = "N" + QByteArray::number(n).rightJustified(15, '0');
        campi[1] = "X" + QByteArray::number(n).rightJustified(9, '0');
        r = campi.join('|');
      }
      scritti += f.write(r);
    }
  }
  if (tipo == Set_Grande::Anagrafe_Nuova) {
    banco.ambiente.connessione().execute(QStringLiteral("DELETE FROM tb_per_scol"));
    banco.ambiente.connessione().execute(QStringLiteral("DELETE FROM tb_per_assdip"));
  }
  const st::Set_Personale set = st::Leggi_Set_Personale(cartella);
  if (!set.rifiuto.isEmpty()) {
    state.SkipWithError(qPrintable(QStringLiteral("the set was refused: ") + set.rifiuto.simplified()));
    return;
  }
  const qsizetype righeSet = set.anagrafe.size() + set.servizi.size() + set.assenze.size();
  qsizetype decisi = 0;
  misura(state, percorso, [&] {
    st::Selezione_Personale s;
    const st::Mappa_Comuni_Personale mappa;
    const st::Import_Deciso d = st::Decidi_Import_Personale(
        banco.ambiente, QStringLiteral("IMPORT/EXPORT PERSONALE DA VOVED"), set, s, mappa);
    if (d.interrotto) return QStringLiteral("the deciding was stopped");
    decisi = 0;
    for (const st::Dipendente_Deciso& dd : d.dipendenti) decisi += 1 + dd.servizi.size() + dd.assenze.size();
    return decisi > 0 ? QString() : QStringLiteral("nothing decided");
  });
  if (state.error_occurred() || bench::Fallita_Per_Errori(state, host.errori)) return;
  state.counters["righe"] = double(righeSet);
  state.counters["decise"] = double(decisi);
  state.counters["entro_un_minuto"] = state.counters["ms"] < 60000 ? 1 : 0;
}

void DecidiAnagrafeRipetuta100MB(benchmark::State& state) {
  decidiPersonale100MB(state, Set_Grande::Anagrafe_Ripetuta);
}
void DecidiAnagrafeNuova100MB(benchmark::State& state) {
  decidiPersonale100MB(state, Set_Grande::Anagrafe_Nuova);
}
void DecidiServiziDiUno100MB(benchmark::State& state) {
  decidiPersonale100MB(state, Set_Grande::Servizi_Di_Uno);
}
void DecidiAssenzeDiUno100MB(benchmark::State& state) {
  decidiPersonale100MB(state, Set_Grande::Assenze_Di_Uno);
}

// The register's votes of 100 MB: a line per subject of the study plan of every student with a
// curriculum of the year, over and over, read and decided as a test run ("Import di Prova": the
// votes decided, none written), the messages not shown.
void VotiRegistro100MB(benchmark::State& state) {
  namespace sc = exchange::scrutiny;
  support::ScriptedHost host;
  host.answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  voved::OpzioniDemo opzioni;
  opzioni.scala = 10;
  opzioni.scrutini = true;
  bench::BancoStampa banco(host, opzioni);
  platform::db::Connessione& c = banco.ambiente.connessione();
  const QString anno = QStringLiteral("2024");
  QByteArray giro;
  int n = 0;
  for (platform::db::Recordset rs = c.query(
           QStringLiteral("SELECT a.fs_alu_cf AS cf, p.fs_pmat_mat_id AS materia FROM tb_alu_sit s "
                          "JOIN tb_alu_alunni a ON a.fs_alu_id = s.fs_sit_alu_id "
                          "JOIN tb_alu_pmat p ON p.fs_pmat_id = s.fs_sit_pstd_id "
                          "WHERE s.fs_sit_as = ? AND s.fs_sit_flg_act = '1' AND length(a.fs_alu_cf) = 16 "
                          "ORDER BY a.fs_alu_id, p.fi_pmat_prg_pag"),
           {anno});
       !rs.eof(); rs.moveNext(), ++n)
    giro += rs.text(QStringLiteral("cf")).toLatin1() + ';' + rs.text(QStringLiteral("materia")).toLatin1() +
            '*' + QByteArray::number(4 + n % 7) + '*' + QByteArray::number(n % 23) + ";\r\n";
  if (giro.isEmpty()) {
    state.SkipWithError("the demo has no student with a study plan");
    return;
  }
  const QString cartella = banco.dir.filePath(QStringLiteral("scrutini"));
  QDir().mkpath(cartella);
  QTemporaryDir dir(cartella + QStringLiteral("/XXXXXX"));
  const QString percorso = scriviRipetuto(
      dir, QStringLiteral("registro.txt"), {}, [&](qint64) { return giro; }, kByteGrandi);
  sc::Corsa_Scrutinio corsa;
  corsa.sel.modo = sc::Modo_Scrutinio::Importa_Registro;
  corsa.sel.anno = anno;
  corsa.anno2 = QString::number(anno.toInt() + 1);
  corsa.voceFrazione = sc::Periodi_Registro().at(1).testo;
  corsa.cartella = dir.path();
  corsa.titolo = QStringLiteral("IMPORT/EXPORT TABELLE PER SCRUTINI OFFLINE");
  corsa.silente = true;
  corsa.prova = true;
  misura(state, percorso, [&] {
    const std::size_t prima = host.messages().size();
    sc::Corsa_Scrutinio k = corsa;
    const sc::Esito_Import e = sc::Importa_Registro(banco.ambiente, k, QStringLiteral("registro.txt"));
    if (host.messages().size() > prima) return host.messages().back().text;
    return e.eseguita && e.prRiga > 0 ? QString() : QStringLiteral("no student's votes decided");
  });
}

// A returned offline-scrutiny file of 100 MB: a class of students, each with twelve subjects' votes,
// read, and every student's votes found as the import finds them.
void FileScrutinio100MB(benchmark::State& state) {
  namespace sc = exchange::scrutiny;
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QStringLiteral("Scuola_0005_Classe_3A_FT_Q2_1.scr"));
  qint64 studenti = 0;
  {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) {
      state.SkipWithError("the input file could not be written");
      return;
    }
    QByteArray voti;
    for (int m = 0; m < 12; ++m) voti += "MAT" + QByteArray::number(m).leftJustified(7, ' ') + "07000000003";
    QByteArray classe = "Classe=" + QByteArray("SCR3A").leftJustified(40, ' ');
    f.write("[STUDENTI]\r\n");
    for (qint64 scritti = 0; scritti < kByteGrandi; ++studenti) {
      const QByteArray codice = QByteArray::number(studenti).rightJustified(8, '0');
      scritti +=
          f.write("Stu_" + codice + "=" + QByteArray("ROSSI MARIO").leftJustified(30, ' ') + voti + "\r\n");
      classe += "ZP1 " + codice;
    }
    f.write(
        "[CLASSI E PIANI STUDIO]\r\nRelease_Programma=010000 del 01/01/2020\r\nAnno_Scolastico=2024/2025\r\n"
        "Codice_Scuola=0005 - SCUOLA\r\nOrdine_Scuola=MM\r\nFrazione_Temporale=Q2 - SECONDO "
        "QUADRIMESTRE\r\n" +
        classe + "\r\n");
  }
  misura(state, percorso, [&] {
    const sc::Contenuto_Scr c =
        sc::Leggi_File_Scr(percorso, QStringLiteral("Scuola_0005_Classe_3A_FT_Q2_1.scr"));
    if (!c.errore.isEmpty()) return c.errore;
    qint64 trovati = 0;
    for (const QString& codice : sc::Codici_Studenti_Scr(c.classe))
      trovati += c.valore(sc::Sezione_Studenti_Scr, QStringLiteral("Stu_") + codice).isEmpty() ? 0 : 1;
    return trovati == studenti ? QString() : QStringLiteral("not every student's votes were found");
  });
}

void AnagrafePersonale100MB(benchmark::State& state) {
  setPersonale100MB(state, exchange::staff::File_Anagrafe);
}
void ServiziPersonale100MB(benchmark::State& state) {
  setPersonale100MB(state, exchange::staff::File_Servizi);
}
void AssenzePersonale100MB(benchmark::State& state) {
  setPersonale100MB(state, exchange::staff::File_Assenze);
}

// The check of a student set one of whose files is 100 MB: the demo school's students exported,
// that file's lines repeated.
void setAlunni100MB(benchmark::State& state, int grande) {
  namespace es = exchange::students;
  support::ScriptedHost host;
  host.answerAnyMessage([](const support::ScriptedHost::Message&) { return platform::mb::Ok; });
  bench::BancoStampa banco(host, 10);
  platform::db::Connessione& db = banco.ambiente.connessione();
  // The demo's tutors without living status would stop at a field error each.
  db.execute(QStringLiteral("UPDATE tb_alu_tut SET fs_tut_viv = '0' WHERE fs_tut_viv IS NULL"));
  const QString cartella = banco.dir.filePath(QStringLiteral("scambio"));
  es::Selezione_Export s;
  s.cartella = cartella;
  s.cartellaTesto = cartella;
  s.idScuola = QStringLiteral("0005");
  s.voceScuola = s.idScuola + QStringLiteral(" - SCUOLA");
  s.anno = QStringLiteral("2024");
  s.titolo = QStringLiteral("IMPORT/EXPORT ALUNNI DA VOVED");
  if (es::Esporta_Studenti(banco.ambiente, s).studenti <= 0) {
    state.SkipWithError("the demo's students could not be exported");
    return;
  }
  std::map<QString, int> testi;
  for (const support::ScriptedHost::Message& m : host.messages()) ++testi[m.text];
  if (bench::Fallita_Per_Errori(state, testi)) return;
  if (!ripetiA100MB(cartella, es::Nome_File_Scambio(grande))) {
    state.SkipWithError("the exported file could not be read or rewritten");
    return;
  }
  misura(state, QDir(cartella).filePath(es::Nome_File_Scambio(grande)), [&] {
    const es::Set_Letto set = es::Leggi_Set_Scambio(es::Esamina_Cartella(cartella));
    const bool righe = !set.alunni.isEmpty() && (grande != es::File_Tutori || !set.tutori.isEmpty()) &&
                       (grande != es::File_Curricoli || !set.curricoli.isEmpty());
    return set.rifiuto.isEmpty() && righe ? QString() : set.rifiuto + QStringLiteral(" (no line)");
  });
}

void AlunniScambio100MB(benchmark::State& state) {
  setAlunni100MB(state, exchange::students::File_Alunni);
}
void TutoriScambio100MB(benchmark::State& state) {
  setAlunni100MB(state, exchange::students::File_Tutori);
}
void CurricoliScambio100MB(benchmark::State& state) {
  setAlunni100MB(state, exchange::students::File_Curricoli);
}

// "Importa" of an exchange file (layout "2", as "Esporta" writes it) of 100 MB into an empty
// inventory: every line read, checked, decided and written, one item a line.
void InventarioImporta100MB(benchmark::State& state) {
  namespace im = inventory::manutenzione;
  bench::HostSiOk host;
  bench::BancoStampa banco(host, 1);
  const QString percorso = scriviRipetuto(
      banco.dir, QStringLiteral("Inv_grande.TXT"), {},
      [](qint64 n) {
        std::array<QString, im::Campi_Scambio> campi;
        campi[0] = QString::number(n + 1);
        campi[1] = QStringLiteral("01");
        campi[2] = QStringLiteral("SEDIA DA UFFICIO NUMERO ") + QString::number(n + 1);
        campi[3] = QStringLiteral("B");
        campi[4] = QStringLiteral("1");
        campi[5] = QStringLiteral("12.5");
        campi[9] = QStringLiteral("01/01/2020");
        campi[12] = QStringLiteral("PZ");
        campi[13] = QStringLiteral("01");
        campi[14] = QStringLiteral("AR01");
        campi[15] = QStringLiteral("SEDIA DA UFFICIO");
        campi[16] = QStringLiteral("1");
        campi[18] = QString::number(n + 1);
        campi[19] = QStringLiteral("0");
        campi[20] = QStringLiteral("12.5");
        campi[21] = QStringLiteral("2020");
        int sostituiti = 0, troncati = 0;
        return (im::Riga_Scambio(campi, sostituiti, troncati) + QStringLiteral("\r\n")).toLatin1();
      },
      kByteGrandi);
  im::Selezioni_Importa si;
  si.scuola = QStringLiteral("0001");
  si.inventario = QStringLiteral("05");
  si.tracciato = QStringLiteral("2");
  si.testoScuola = QStringLiteral("0001 - SM - Scuola Uno - MEC1");
  si.titolo = QStringLiteral("STAMPE PARAMETRICHE DA INVENTARIO");
  int importati = 0;
  misura(state, percorso, [&] {
    long ultimo = 0;
    im::Importa_Inventario(banco.ambiente, si, percorso, ultimo, importati);
    return importati > 0 ? QString() : QStringLiteral("no item imported");
  });
  if (bench::Fallita_Per_Errori(state, host.testi)) return;
  state.counters["beni"] = importati;
}

// A command file of 100 MB of INSERT lines run by the SQL command tool (its changes kept at the end).
void ComandiSql100MB(benchmark::State& state) {
  support::AmbienteProva prova;
  std::map<QString, int> testi;
  prova.host().answerAnyMessage([&testi](const support::ScriptedHost::Message& m) {
    ++testi[m.text];
    const int pulsanti = m.style & 0xF;
    return pulsanti == platform::mb::YesNo || pulsanti == platform::mb::YesNoCancel ? platform::mb::Yes
                                                                                    : platform::mb::Ok;
  });
  const QString cartella = bench::Cartella_Comandi_Sql(prova);
  prova.ambiente().connessione().execute(
      QStringLiteral("CREATE TABLE banco_grande (id INTEGER, testo TEXT)"));
  QTemporaryDir vuota;
  const QByteArray coda = QByteArray(200, 'x');
  const QString percorso = scriviRipetuto(
      vuota, QStringLiteral("grande.sql"), {},
      [&coda](qint64 n) {
        return "INSERT INTO banco_grande (id, testo) VALUES (" + QByteArray::number(n) + ", 'riga " + coda +
               "')\r\n";
      },
      kByteGrandi);
  if (!percorso.isEmpty()) QFile::rename(percorso, cartella + QStringLiteral("grande.sql"));
  auto form = std::make_unique<tools::sql_commands::QVCMDSQL>(prova.ambiente(), QStringLiteral("0"));
  tools::sql_commands::QVCMDSQL& f = *form;
  prova.host().showForm(std::move(form));
  f.Nome_Testo.setText(QStringLiteral("grande.sql"));
  misura(state, percorso.isEmpty() ? QString() : cartella + QStringLiteral("grande.sql"), [&] {
    f.Tasto_Esecuzione_Comando();
    platform::db::Recordset rs =
        prova.ambiente().connessione().query(QStringLiteral("SELECT COUNT(*) FROM banco_grande"));
    return rs.value(0).toLongLong() > 0 ? QString() : QStringLiteral("no row stored");
  });
  if (bench::Fallita_Per_Errori(state, testi)) return;
}

// A punch file of 100 MB (the Zucchetti layout, one punch a line) of another month than the one
// acquired: every line read and checked, none stored (the storing of punches is the attendance
// benchmarks' business).
void Timbrature100MB(benchmark::State& state) {
  namespace ag = attendance::gestione;
  support::AmbienteProva prova;
  std::map<QString, int> testi;
  prova.host().answerAnyMessage([&testi](const support::ScriptedHost::Message& m) {
    ++testi[m.text];
    return platform::mb::Ok;
  });
  QTemporaryDir dir;
  const QString file = scriviRipetuto(
      dir, QStringLiteral("ZUC.001"), {},
      [](qint64 n) {
        return "001" + QByteArray::number(4711 + n % 50).rightJustified(10, '0') + "1" +
               QByteArray::number(n % 10000).rightJustified(4, '0') + "041124" +
               QByteArray::number(7 + n % 10).rightJustified(2, '0') +
               QByteArray::number(n % 60).rightJustified(2, '0') + "\r\n";
      },
      kByteGrandi);
  ag::Contesto_Acquisizione contesto;
  contesto.Rilevatore = ag::Rilevatore_Zucchetti;
  contesto.Dt_In_R = QStringLiteral("20231101");
  contesto.Dt_Fi_R = QStringLiteral("20231130");
  contesto.Cod_Sede_Orari = QStringLiteral("0001");
  contesto.Titolo = QStringLiteral("GESTIONE TIMBRATURE");
  misura(state, file, [&] {
    ag::Corsa_Acquisizione corsa;
    const ag::Esito_File esito =
        ag::Importa_Timbrature(prova.ambiente(), contesto, file, QStringLiteral("ZUC.001"), corsa);
    if (esito != ag::Esito_File::Acquisito) return QStringLiteral("the file was not read");
    return corsa.nonPrese.size() == 1 && corsa.nonPrese.front().nelPeriodo == 0
               ? QString()
               : QStringLiteral("lines of the period");
  });
  if (bench::Fallita_Per_Errori(state, testi)) return;
}

// The punches of two badges over November 2023 (the Zucchetti layout, to the minute): `quante`, each
// badge's day from `primoMinuto` on, one minute apart.
QByteArray timbratureDiDue(int quante, int primoMinuto) {
  QByteArray righe;
  const int perGiorno = quante / (2 * 30);
  for (int n = 0; n < quante; ++n) {
    const int badge = n % 2;
    const int giorno = 1 + (n / 2) / perGiorno % 30;
    const int minuto = primoMinuto + (n / 2) % perGiorno;
    righe += "001" + QByteArray::number(4711 + badge).rightJustified(10, '0') +
             QByteArray::number(n % 2 == 0) + "0000" + QByteArray::number(giorno).rightJustified(2, '0') +
             "1123" + QByteArray::number(minuto / 60).rightJustified(2, '0') +
             QByteArray::number(minuto % 60).rightJustified(2, '0') + "\r\n";
  }
  return righe;
}

// The XML returns' vocabulary (Elementi.txt) of 100 MB: the shipped file's lines over and over, read,
// checked line by line and its sections taken (the first of each name counts).
void ElementiXml100MB(benchmark::State& state) {
  QTemporaryDir dir;
  const QString percorso = dir.filePath(QString::fromLatin1(returns::monthly::Nome_File_Elementi));
  if (!QFile::copy(QStringLiteral(BRONDAL_SOURCE_DATA_DIR "/Elementi.txt"), percorso) ||
      !QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner) ||
      !ripetiA100MB(dir.path(), QString::fromLatin1(returns::monthly::Nome_File_Elementi)))
    return state.SkipWithError("the vocabulary could not be written");
  misura(state, percorso, [&] {
    const returns::monthly::Vocabolario_Emens v = returns::monthly::Vocabolario_Emens::Leggi(percorso);
    return v.Nome(returns::monthly::Tabella_Emens, QStringLiteral("053")) ==
                   QLatin1String("DenunceRetributiveMensili")
               ? QString()
               : QStringLiteral("the vocabulary's names were not read");
  });
}

// The work area's settings file (ALU.INI) of 100 MB: print definitions' sections of ten keys each,
// the host's selection and database folder at its end, read as the start of a window reads them.
void AreaDiLavoro100MB(benchmark::State& state) {
  support::AmbienteProva prova;
  std::map<QString, int> testi;
  prova.host().answerAnyMessage([&testi](const support::ScriptedHost::Message& m) {
    ++testi[m.text];
    return platform::mb::Ok;
  });
  const QString pathVoved = prova.cartella() + QStringLiteral("/voved_grande");
  QDir().mkpath(pathVoved);
  platform::ini::writeString(prova.localIni(), shell::Sezione_Ambiente, QStringLiteral("Path_Voved"),
                             pathVoved);
  QTemporaryDir vuota;
  const QString scritto = scriviRipetuto(
      vuota, QStringLiteral("ALU.INI"), {},
      [](qint64 n) {
        QByteArray sezione = "[Stampa_" + QByteArray::number(n) + "]\r\n";
        for (int k = 0; k < 10; ++k)
          sezione += "Campo" + QByteArray::number(k) + "=Descrizione del campo " + QByteArray::number(k) +
                     " della stampa " + QByteArray::number(n) + "\r\n";
        return sezione;
      },
      kByteGrandi);
  const QString percorso = pathVoved + QStringLiteral("/ALU.INI");
  if (!scritto.isEmpty()) {
    QFile f(scritto);
    if (!f.open(QIODevice::Append) ||
        f.write("[Application]\r\nAppSelSc=0005\r\nAppSelAnno=2024\r\nAppSelAnnoScol=2024/2025\r\n"
                "[File]\r\nLibDataBasePath=C:\\VOVED\\DB\\\r\n") <= 0)
      return state.SkipWithError("the settings file could not be written");
    f.close();
    QFile::rename(scritto, percorso);
  }
  shell::Globali& g = shell::globali(prova.ambiente());
  misura(state, scritto.isEmpty() ? QString() : percorso, [&] {
    g.Cod_Area = QStringLiteral("ALU");
    g.Anno_Selezionato.clear();
    shell::leggi_Parametri_Generali(prova.ambiente());
    return g.Anno_Selezionato == QLatin1String("2024") && g.Path_Data_Base == QLatin1String("C:\\VOVED\\DB\\")
               ? QString()
               : QStringLiteral("the area's values were not read");
  });
  if (state.error_occurred() || bench::Fallita_Per_Errori(state, testi)) return;
}

// The acquisition of 12,000 punches of two badges into a table already holding `stessiGiorni`
// punches of the same badges and days (at other times) and `altriGiorni` of theirs from January to
// June, against the same file into an empty table: the checks against the stored punches are
// look-ups, so the time does not grow with what is stored. The memory is the acquisition's growth
// against the file's size.
void acquisizioneSuArchivio(benchmark::State& state, int stessiGiorni, int altriGiorni) {
  namespace ag = attendance::gestione;
  support::AmbienteProva prova;
  std::map<QString, int> testi;
  prova.host().answerAnyMessage([&testi](const support::ScriptedHost::Message& m) {
    ++testi[m.text];
    return platform::mb::Ok;
  });
  platform::db::Connessione& db = prova.ambiente().connessione();
  for (int b = 0; b < 2; ++b)
    db.execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_st, "
                              "fs_dip_doc_ata) VALUES (?, 'ROSSI', ?, ?, 'A')"),
               {QStringLiteral("90000%1").arg(b), QStringLiteral("MARIO%1").arg(b),
                QStringLiteral("%1").arg(4711 + b, 10, 10, QLatin1Char('0'))});
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("ZUC.001"));
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(timbratureDiDue(12000, 6 * 60)) <= 0) {
      state.SkipWithError("the punch file could not be written");
      return;
    }
  }
  ag::Contesto_Acquisizione contesto;
  contesto.Rilevatore = ag::Rilevatore_Zucchetti;
  contesto.Dt_In_R = QStringLiteral("20231101");
  contesto.Dt_Fi_R = QStringLiteral("20231130");
  contesto.Cod_Sede_Orari = QStringLiteral("0001");
  contesto.Titolo = QStringLiteral("GESTIONE TIMBRATURE");
  // The stored punches: each badge's day from 14:00 on, a second apart, the date part of a typed one.
  const auto riempi = [&](int stessi, int altri) {
    db.execute(QStringLiteral("DELETE FROM tb_peo_bdgdef"));
    db.beginTrans();
    const auto metti = [&](int quante, const QDate& primo, int giorni) {
      const int perGiorno = std::max(1, (quante + 2 * giorni - 1) / (2 * giorni));
      for (int n = 0; n < quante; ++n)
        db.execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, '0', '0000')"),
                   {QStringLiteral("90000%1").arg(n % 2), primo.addDays((n / 2) / perGiorno % giorni),
                    QDateTime(QDate(1899, 12, 30), QTime(14, 0).addSecs((n / 2) % perGiorno))});
    };
    metti(stessi, QDate(2023, 11, 1), 30);
    metti(altri, QDate(2024, 1, 1), 182);
    db.commitTrans();
  };
  long memorizzate = 0;
  const auto acquisisci = [&]() -> QString {
    ag::Corsa_Acquisizione corsa;
    const ag::Esito_File esito =
        ag::Importa_Timbrature(prova.ambiente(), contesto, file, QStringLiteral("ZUC.001"), corsa);
    memorizzate = corsa.N_Ril;
    if (esito != ag::Esito_File::Acquisito) return QStringLiteral("the file was not acquired");
    return corsa.N_Ril == 12000 ? QString() : QStringLiteral("not every punch was stored");
  };
  const auto cronometra = [&](std::vector<double>& tempi) {
    QElapsedTimer t;
    t.start();
    const QString e = acquisisci();
    tempi.push_back(double(t.nsecsElapsed()) / 1e6);
    if (!e.isEmpty()) state.SkipWithError(qPrintable(e));
    return e.isEmpty();
  };
  // Each case is timed over rounds, the table laid out anew before each, empty and full in turn, and
  // each case's median counts: the acquisition's commit waits for the disk, and one wait made long by
  // other work on the machine must not decide the ratio on its own. The memory is measured in a full
  // round of its own, not timed: its measure first has the allocator give its free memory back,
  // which only that round would pay.
  constexpr int kGiri = 5;
  std::vector<double> vuoto;
  std::vector<double> pieno;
  for (int giro = 0; giro < kGiri; ++giro) {
    riempi(0, 0);
    if (!cronometra(vuoto)) return;
    riempi(stessiGiorni, altriGiorni);
    if (!cronometra(pieno)) return;
  }
  riempi(stessiGiorni, altriGiorni);
  misura(state, file, acquisisci);
  if (state.error_occurred() || bench::Fallita_Per_Errori(state, testi)) return;
  const auto mediana = [](std::vector<double> tempi) {
    std::nth_element(tempi.begin(), tempi.begin() + std::ptrdiff_t(tempi.size() / 2), tempi.end());
    return tempi[tempi.size() / 2];
  };
  const double msVuoto = mediana(vuoto);
  state.counters["ms"] = mediana(pieno);
  state.counters["memorizzate"] = double(memorizzate);
  state.counters["gia_presenti"] = stessiGiorni + altriGiorni;
  state.counters["ms_tabella_vuota"] = msVuoto;
  const double rapporto = state.counters["ms"] / msVuoto;
  state.counters["rapporto_pieno_vuoto"] = rapporto;
  // The stored punches add one read of each day the file touches and the inserts into a larger
  // table, never a read of them per punch.
  state.counters["entro_1_5"] = rapporto <= 1.5 ? 1 : 0;
  // A third of a megabyte is below what the run holds whatever the file: the memory aim of a punch
  // file is the one of 100 MB.
  state.counters.erase("entro_3_volte");
}

void AcquisizioneSu12000Presenti(benchmark::State& state) {
  acquisizioneSuArchivio(state, 12000, 0);
}
// The same 12,000 of its days and a school year's punches of the two badges besides.
void AcquisizioneSu120000Presenti(benchmark::State& state) {
  acquisizioneSuArchivio(state, 12000, 108000);
}

// The XML cleaner on a UTF-8 source of 100 MB with accented letters on every line, through the
// window's own routine (read with its progress, cleaned, the copy written and put in place).
void PuliziaXml100MB(benchmark::State& state) {
  support::AmbienteProva prova;
  std::map<QString, int> testi;
  prova.host().answerAnyMessage([&testi](const support::ScriptedHost::Message& m) {
    ++testi[m.text];
    return platform::mb::Ok;
  });
  QTemporaryDir dir;
  const QString percorso = scriviRipetuto(
      dir, QStringLiteral("grande.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<righe>\r\n",
      [](qint64 n) {
        return "  <riga n=\"" + QByteArray::number(n) +
               "\">Citt\xC3\xA0 di Castello \xC2\xA3 perch\xC3\xA9 (" + QByteArray(60, 'x') + ")</riga>\r\n";
      },
      kByteGrandi);
  const QString copia = dir.filePath(QStringLiteral("_grande.xml"));
  auto form = std::make_unique<tools::Ctrl_Xml>(prova.ambiente());
  tools::Ctrl_Xml& f = *form;
  prova.host().showForm(std::move(form));
  misura(state, percorso, [&] {
    f.Ctrl_File_Origine(dir.path() + QLatin1Char('/'), QStringLiteral("grande.xml"));
    return QFile(copia).size() > kByteGrandi / 2 ? QString() : QStringLiteral("no copy written");
  });
  if (bench::Fallita_Per_Errori(state, testi)) return;
}

// The peak of the memory (bytes) of the .xls reader's processes this one starts while it watches: each
// one's own high-water mark ("VmHWM" of /proc/<pid>/status), read every two milliseconds while it
// runs; after its peak every reading shows it, and the reader ends only after writing what it read.
// The peak getrusage() gives for children is the greatest of any child that ever ended (a run after
// that of a larger file shows the larger one's), and it counts a child's copy of this process
// between its start and the reader's own program.
class PiccoLettore {
 public:
  PiccoLettore() : osservatore_([this] { osserva(); }) {}
  ~PiccoLettore() { ferma(); }
  PiccoLettore(const PiccoLettore&) = delete;
  PiccoLettore& operator=(const PiccoLettore&) = delete;

  // Stops watching; the peak seen, 0 when no reader was seen.
  qint64 ferma() {
    fine_ = true;
    if (osservatore_.joinable()) osservatore_.join();
    return picco_;
  }

 private:
  static qint64 leggi(const char* percorso, char* testo, std::size_t n) {
    const int fd = ::open(percorso, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const ssize_t letti = ::read(fd, testo, n - 1);
    ::close(fd);
    if (letti < 0) return -1;
    testo[letti] = '\0';
    return letti;
  }
  // The high-water mark of the process `pid` in bytes when it runs the reader's program, else 0.
  static qint64 hwmLettore(long pid) {
    char percorso[64], programma[4096];
    std::snprintf(percorso, sizeof percorso, "/proc/%ld/exe", pid);
    const ssize_t n = ::readlink(percorso, programma, sizeof programma - 1);
    if (n <= 0) return 0;
    programma[n] = '\0';
    if (std::strstr(programma, "brondal-xls-reader") == nullptr) return 0;
    char stato[8192];
    std::snprintf(percorso, sizeof percorso, "/proc/%ld/status", pid);
    if (leggi(percorso, stato, sizeof stato) <= 0) return 0;
    const char* voce = std::strstr(stato, "VmHWM:");
    return voce != nullptr ? std::atoll(voce + 6) * 1024 : 0;
  }
  void osserva() {
    char figli[4096];
    while (!fine_) {
      if (DIR* compiti = ::opendir("/proc/self/task")) {
        while (const dirent* compito = ::readdir(compiti)) {
          if (compito->d_name[0] == '.') continue;
          char percorso[320];
          std::snprintf(percorso, sizeof percorso, "/proc/self/task/%s/children", compito->d_name);
          if (leggi(percorso, figli, sizeof figli) <= 0) continue;
          for (char* p = figli; *p != '\0';) {
            char* fine = nullptr;
            const long pid = std::strtol(p, &fine, 10);
            if (fine == p) break;
            picco_ = std::max<qint64>(picco_, hwmLettore(pid));
            p = fine;
          }
        }
        ::closedir(compiti);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  std::atomic<bool> fine_{false};
  std::atomic<qint64> picco_{0};
  std::thread osservatore_;
};

// The SIDI import of a full "Alunni Iscritti" workbook (65,535 new students enrolled in the first
// year of the lower secondary school, one a row, in the columns of the SIDI download), whose
// unchecked columns "Indirizzo" and "Tempo Scuola" hold long texts, every one different, `ripetizioni`
// times a sentence of 52 characters: 11 make about 100 MB, 7 about 70 MB. The workbook is read by the
// reader's own process: its peak (PiccoLettore) is counted beside this process's, against the file's
// size.
void alunniSidiGrande(benchmark::State& state, int ripetizioni) {
  namespace ss = exchange::sidi_students;
  bench::HostSiOk host;
  bench::BancoStampa banco(host, 1);
  const QStringList intestazione = support::Intestazione_Sidi_Iscritti();
  constexpr int kRighe = support::Righe_Xls_Massime;
  const QString lungo =
      QStringLiteral("SCUOLA SECONDARIA DI PRIMO GRADO - CORSO ORDINARIO ").repeated(ripetizioni);
  const QString percorso = banco.dir.filePath(QStringLiteral("Alunni_Iscritti_grande.xls"));
  const bool scritto =
      support::Scrivi_Xls(percorso, QStringLiteral("Alunni"), kRighe, [&](int r) -> QStringList {
        if (r == 0) return intestazione;
        const QString n = QString::number(r);
        return {n,
                QStringLiteral("PGMM812011"),
                QStringLiteral("2024"),
                QStringLiteral("1"),
                n + QLatin1Char(' ') + lungo,
                n + QStringLiteral(" ORE SETTIMANALI ") + lungo,
                QStringLiteral("STUD%1A").arg(r, 11, 10, QLatin1Char('0')),
                QStringLiteral("COGNOME%1").arg(r, 5, 10, QLatin1Char('0')),
                QStringLiteral("NOME%1").arg(r, 5, 10, QLatin1Char('0')),
                r % 2 == 0 ? QStringLiteral("M") : QStringLiteral("F"),
                QStringLiteral("0001"),
                QStringLiteral("%1/%2/2013")
                    .arg(r % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(r % 12 + 1, 2, 10, QLatin1Char('0')),
                QString(),
                QStringLiteral("0001"),
                QStringLiteral("PG"),
                QStringLiteral("VIA ROMA %1").arg(r),
                QStringLiteral("06121")};
      });
  if (!scritto) {
    state.SkipWithError("the workbook could not be written");
    return;
  }
  ss::Scelte_Sidi scelte = bench::Scelte_Sidi_1A(banco.ambiente);
  // Watching from before the measure: the watcher's own memory is not the run's.
  PiccoLettore lettore;
  ss::Esito_Sidi esito;
  misura(state, percorso, [&] {
    esito = ss::Importa_Sidi(banco.ambiente, scelte, percorso, QStringLiteral("Alunni_Iscritti_grande.xls"));
    if (esito.eseguita && esito.importati == kRighe - 1) return QString();
    QString motivo = QStringLiteral("%1 students imported").arg(esito.importati);
    for (const auto& [testo, volte] : host.testi) motivo += QStringLiteral(" | ") + testo.left(300);
    return motivo;
  });
  if (state.error_occurred() || bench::Fallita_Per_Errori(state, host.testi)) return;
  for (const auto& [testo, volte] : host.testi)
    if (testo.startsWith(QStringLiteral("Il file")) || testo.startsWith(QStringLiteral("Attenzione"))) {
      state.SkipWithError(qPrintable(QStringLiteral("refused: ") + testo));
      return;
    }
  const qint64 figli = lettore.ferma();
  if (figli <= 0) {
    state.SkipWithError("the reader's process was not seen");
    return;
  }
  const qint64 byte = QFile(percorso).size();
  state.counters["studenti"] = esito.importati;
  state.counters["MB_lettore"] = double(figli) / (1024 * 1024);
  const double padre = state.counters["MB_picco"];
  state.counters["volte_il_file_con_lettore"] = (padre * 1024 * 1024 + double(figli)) / double(byte);
  state.counters["entro_3_volte_con_lettore"] =
      padre * 1024 * 1024 + double(figli) <= 3.0 * double(byte) ? 1 : 0;
}

void AlunniSidi100MB(benchmark::State& state) {
  alunniSidiGrande(state, 11);
}
// The same workbook at about 70 MB.
void AlunniSidi70MB(benchmark::State& state) {
  alunniSidiGrande(state, 7);
}

}  // namespace

BENCHMARK(RigheDiTesto100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(LogDma100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AdozioniAie100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AnagrafePersonale100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(VotiRegistro100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(FileScrutinio100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(ServiziPersonale100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AssenzePersonale100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AlunniScambio100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(TutoriScambio100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(CurricoliScambio100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(InventarioImporta100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(ComandiSql100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(Timbrature100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(ElementiXml100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AreaDiLavoro100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AcquisizioneSu12000Presenti)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AcquisizioneSu120000Presenti)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(PuliziaXml100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AlunniSidi100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(DecidiAnagrafeRipetuta100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(DecidiAnagrafeNuova100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(DecidiServiziDiUno100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(DecidiAssenzeDiUno100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(AlunniSidi70MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
