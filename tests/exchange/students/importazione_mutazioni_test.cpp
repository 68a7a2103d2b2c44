// Damaged copies of the three record files of the own set: the import never crashes; it completes,
// or it is refused naming the file with nothing written and the old log left as it was.

#include "exchange/registro_segnalazioni.h"
#include "exchange/students/importazione_alunni.h"
#include "exchange/students/tracciati.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "support/ambiente_prova.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>


namespace {

using namespace exchange::students;
using exchange::Registro_Segnalazioni;

// Holds the undamaged set. The tests read from this folder and write to a temporary one, so the
// damage never reaches the fixture.
const QString Set_Buono_Mutazioni = QStringLiteral(BRONDAL_TEST_DATA "/scambio_alunni/buono");

// A file that cannot be opened reads as empty bytes. A missing log therefore fails the comparisons
// further down instead of stopping the test.
QByteArray leggiFileMutazioni(const QString& percorso) {
  QFile f(percorso);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this helper only: the test goes on with the failure recorded. Truncate
// matters because a damaged copy can be shorter than the one before it, whose tail would otherwise
// remain.
void scriviFileMutazioni(const QString& percorso, const QByteArray& dati) {
  QFile f(percorso);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(dati);
}

class ImportMutazioni : public support::TestConAmbiente, public ::testing::WithParamInterface<int> {
 protected:
  // A fingerprint of the database for comparing before and after an import: row counts show rows
  // added or removed, and the sequence rows are taken with their content.
  QStringList stato() {
    QStringList s;
    for (const char* t : {"tb_alu_alunni", "tb_alu_tut", "tb_alu_fam", "tb_alu_sit", "tb_alu_classi", "tb_alu_cso",
                          "tb_usr_scuole", "tb_alu_fdi", "tb_alu_etax", "tb_alu_ofmt", "tb_alu_stax", "tb_usr_comuni",
                          "tb_usr_fraz"})
      s << valore(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(t));
    // Drawing a number changes a sequence row without adding one, so a count would miss it.
    for (const char* t : {"tb_alu_seq", "tb_usr_seq"})
      s << valore(QStringLiteral("SELECT group_concat(fs_seq_id || '=' || fs_seq_next, ',') FROM ") +
                  QString::fromLatin1(t));
    return s;
  }
  QString valore(const QString& sql) {
    platform::db::Recordset rs = ambiente().connessione().query(sql);
    return rs.eof() ? QString() : platform::text::valueToText(rs.value(0));
  }
};

TEST_P(ImportMutazioni, CompletaORifiutaNominandoIlFile) {
  const int indice = GetParam();
  const QString nome = Nome_File_Scambio(indice);
  QTemporaryDir dir;
  for (int i = File_Alunni; i <= File_Testata; ++i)
    scriviFileMutazioni(dir.filePath(Nome_File_Scambio(i)),
                        leggiFileMutazioni(QDir(Set_Buono_Mutazioni).filePath(Nome_File_Scambio(i))));
  // Inserted outside the transaction of the single copy, so that the sequence row is there for
  // every copy and starts from the same value.
  ambiente().connessione().execute(
      QStringLiteral("INSERT INTO tb_alu_seq (fs_seq_id, fs_seq_next) VALUES ('tb_alu_alunni', '0')"));
  // The low three bits of the style hold the button set, and the mask drops the icon and the other
  // flags. Questions get Yes so that the import goes on; other boxes get OK.
  host().answerAnyMessage([](const support::ScriptedHost::Message& m) {
    const int pulsanti = m.style & 7;
    if (pulsanti == platform::mb::YesNoCancel || pulsanti == platform::mb::YesNo) return platform::mb::Yes;
    return platform::mb::Ok;
  });
  const QString log = Registro_Segnalazioni::Percorso(dir.path());
  const support::Mutatore mutatore(leggiFileMutazioni(QDir(Set_Buono_Mutazioni).filePath(nome)));
  int eseguite = 0;
  int rifiutate = 0;
  // Runs one damaged copy from start to end. The old log and the damaged file must be in place
  // before the import, and the state and message count taken before it, since the checks
  // afterwards compare against them.
  const auto prova = [&](const support::Mutazione& m) {
    // Nothing commits this scope, so what a completed import wrote is undone when the lambda
    // returns, and the next copy meets the same database.
    platform::db::TransactionScope annullaAllaFine(ambiente().connessione());
    scriviFileMutazioni(dir.filePath(nome), m.dati);
    scriviFileMutazioni(log, "VECCHIO\r\n");
    const QStringList prima = stato();
    // Messages pile up in the host across copies. Starting the search from this count keeps an
    // earlier refusal from passing for this one.
    const std::size_t messaggi = host().messages().size();
    Scelte_Import scelte;
    scelte.cartella = dir.path();
    scelte.idScuola = QStringLiteral("0001");
    scelte.anno = QStringLiteral("2024");
    scelte.silente = true;
    scelte.titolo = QStringLiteral("T");
    Registro_Segnalazioni registro;
    registro.intestazione(QStringLiteral("* Da prova"));
    exchange::Mappa_Luoghi comuni, frazioni;
    const Esito_Import e = Importa_Files(ambiente(), scelte, registro, comuni, frazioni);
    const QByteArray scritto = leggiFileMutazioni(log);
    if (e.stato == Esito_Import::Stato::Eseguita) {
      ++eseguite;
      EXPECT_TRUE(scritto.startsWith("\xEF\xBB\xBF* Da prova\r\n"));
      EXPECT_TRUE(scritto.endsWith("\r\n")) << "the log is whole";
      return;
    }
    // Reached by any outcome other than a completed one. An outcome that is neither completed nor
    // refused must also leave the database alone, but is not counted.
    EXPECT_EQ(stato(), prima) << "nothing written";
    if (e.stato == Esito_Import::Stato::Rifiutata) {
      ++rifiutate;
      EXPECT_EQ(scritto, QByteArray("VECCHIO\r\n")) << "the old log stays";
      bool nominato = false;
      // The name is accepted in angle brackets either bare or as the full native path.
      for (std::size_t i = messaggi; i < host().messages().size(); ++i)
        nominato = nominato ||
                   host().messages()[i].text.contains(QLatin1Char('<') + nome + QLatin1Char('>')) ||
                   host().messages()[i].text.contains(
                       QLatin1Char('<') + QDir::toNativeSeparators(dir.filePath(nome)) + QLatin1Char('>'));
      EXPECT_TRUE(nominato) << "the refusal names the file";
    }
  };
  support::Per_Ogni_Danno(mutatore, 100, prova);
  // What an exchange set meets besides: a separator or a lone CR put into a line, the whole file
  // saved again as UTF-16 by an editor.
  const QByteArray sano = leggiFileMutazioni(QDir(Set_Buono_Mutazioni).filePath(nome));
  // The seed is fixed, so a failure can be repeated, and the index gives each file its own
  // sequence of positions.
  std::mt19937 caso(20261220u + unsigned(indice));
  for (int n = 0; n < 40; ++n) {
    support::Mutazione m;
    m.numero = 1000 + n;
    m.dati = sano;
    // The lower bound of 1 avoids a modulo by zero on an empty file. With 10 bytes the position
    // runs from 0 to 9, so the insertion falls before an existing byte.
    const int p = int(caso() % unsigned(std::max<qsizetype>(1, sano.size())));
    m.dati.insert(p, n % 2 == 0 ? "|" : "\r");
    m.descrizione = QStringLiteral("%1 inserito a %2").arg(n % 2 == 0 ? QStringLiteral("|") : QStringLiteral("CR")).arg(p);
    SCOPED_TRACE(m.descrizione.toStdString());
    prova(m);
  }
  for (const bool bom : {true, false}) {
    support::Mutazione m;
    m.numero = 2000 + int(bom);
    // Latin-1 turns one byte into one UTF-16 unit, so the copy has twice the bytes: on a
    // little-endian machine "A" becomes 41 00, matching the FF FE mark.
    const QString testo = QString::fromLatin1(sano);
    m.dati = bom ? QByteArray("\xFF\xFE") : QByteArray();
    m.dati.append(reinterpret_cast<const char*>(testo.utf16()), testo.size() * 2);
    m.descrizione = bom ? QStringLiteral("in UTF-16 con BOM") : QStringLiteral("in UTF-16 senza BOM");
    SCOPED_TRACE(m.descrizione.toStdString());
    prova(m);
  }
  // The copies reach both ends: some damage passes (a doubled line), most is refused.
  EXPECT_GT(eseguite, 0);
  // Without these two counts the test would also pass if the import refused, or accepted, whatever
  // it was given.
  EXPECT_GT(rifiutate, 0);
}

// The header file is copied with the set but is not among the damaged ones.
INSTANTIATE_TEST_SUITE_P(TreFile, ImportMutazioni, ::testing::Values(File_Alunni, File_Tutori, File_Curricoli));

}  // namespace
