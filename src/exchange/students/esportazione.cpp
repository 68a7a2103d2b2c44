/*
 * Writes the chosen students, with their tutors and curricula, into a set of four files that is
 * whole or recognisably unfinished. The window first calls Prepara_Cartella_Export to clear old
 * files, then Esporta_Studenti, then Testo_Fine_Export for the closing message. The export filters
 * the students, adds their lines to three record files and closes these before the header. The
 * four File_Scambio objects are shared by the loop and the closing steps, and the result structure
 * gathers the counts on the way. A disk fault that the person gives up on undoes the set from
 * whatever point was reached.
 */
#include "exchange/students/esportazione.h"

#include "exchange/file_scambio.h"
#include "exchange/scuole.h"
#include "exchange/students/scrittori.h"
#include "exchange/students/testata.h"
#include "exchange/students/tracciati.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/fileerror.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <memory>
#include <optional>

namespace exchange::students {

namespace {

QString testoExport(const platform::db::Recordset& rs, const QString& nome) {
  return platform::text::valueToText(rs.value(nome));
}

// Has the student a curriculum row of the year in the export's scope? With `letture`, read for
// the school of the export, its rows are those read once for the school.
bool curricoloNellAnno(platform::db::Connessione& db, const Selezione_Export& s, const QString& idAlunno,
                       const Letture_Scuola_Export* letture) {
  // The rows held in memory cover the whole school, so the class is filtered here instead of in
  // the query.
  if (letture) {
    platform::db::Recordset rs = letture->curricolo(idAlunno);
    const int classe = rs.fieldIndex(QStringLiteral("fs_sit_cla_id"));
    for (; !rs.eof(); rs.moveNext()) {
      // The host compares the class without regard to case.
      if (!s.idClasse.isEmpty() &&
          platform::text::valueToText(rs.valueAt(classe)).compare(s.idClasse, Qt::CaseInsensitive) != 0)
        continue;
      if (testoExport(rs, QStringLiteral("fs_sit_as")) == s.anno) return true;
    }
    return false;
  }
  QString sql = QStringLiteral("SELECT fs_sit_as FROM tb_alu_sit WHERE fs_sit_alu_id = ?");
  QVariantList valori{idAlunno};
  // The class narrows the query just within a school: with `idScuola` empty, `idClasse` is not
  // applied.
  if (!s.idScuola.isEmpty()) {
    sql += QStringLiteral(" AND fs_sit_sc_id = ?");
    valori << s.idScuola;
    if (!s.idClasse.isEmpty()) {
      sql += QStringLiteral(" AND fs_sit_cla_id = ?");
      valori << s.idClasse;
    }
  }
  platform::db::Recordset rs = db.query(sql, valori);
  for (; !rs.eof(); rs.moveNext())
    if (testoExport(rs, QStringLiteral("fs_sit_as")) == s.anno) return true;
  return false;
}

}  // namespace

output::Testi_Disco Testi_Disco_Scambio() {
  return {QStringLiteral("Il disco è protetto da scrittura. Rimuovere la protezione"),
          QStringLiteral("Inserire il disco nell' unità A"),
          QStringLiteral("Disco Pieno, inserire un nuovo disco nell' unità A")};
}

// With `da` "BIANCHI" and `a` "ROSSI", "Rossini Mario" passes, because its first five capitals are
// "ROSSI"; "Rosso Anna" gives "ROSSO", which sorts after, and is left out. An empty bound sets no
// limit. The key is put in capitals here but the bounds are not, so they must arrive that way.
bool Nel_Intervallo(const QString& chiave, const QString& da, const QString& a) {
  const QString k = chiave.toUpper();
  if (!da.isEmpty() && QString::compare(k.left(da.size()), da) < 0) return false;
  if (!a.isEmpty() && QString::compare(k.left(a.size()), a) > 0) return false;
  return true;
}

bool Prepara_Cartella_Export(platform::Ambiente& ambiente, const Selezione_Export& s) {
  const Cartella_Scambio c = Esamina_Cartella(s.cartella);
  if (!c.qualcuno()) return true;
  if (ambiente.host().messageBox(QStringLiteral("Alcuni file nella cartella <") + s.cartellaTesto +
                                     QStringLiteral("> già esistono.\r\nVuoi Sovrascriverli ?"),
                                 platform::mb::YesNo, QStringLiteral("Esportazione Personale")) != platform::mb::Yes)
    return false;
  for (int i = File_Alunni; i <= File_Testata; ++i) {
    const QString file = c.percorso[i];
    if (file.isEmpty()) continue;
    // A file that will not go is reported to the retry helper by the exception. The existence test
    // is repeated at each attempt, so a file that has vanished meanwhile counts as done. Giving up
    // stops the export, but files deleted in earlier rounds stay deleted.
    const bool fatto = output::Scrivi_Con_Riprova(ambiente.host(), s.titolo, Testi_Disco_Scambio(), {}, [&] {
      if (QFileInfo::exists(file) && !QFile::remove(file))
        throw platform::text::fileError(platform::codici::PermessoNegato, file);
    });
    if (!fatto) return false;
  }
  return true;
}

Esito_Export Esporta_Studenti(platform::Ambiente& ambiente, Selezione_Export& s) {
  Esito_Export esito;
  esito.eseguito = true;
  platform::Host& host = ambiente.host();
  output::Memo_Letture::Corsa corsa(ambiente);
  const output::Testi_Disco testi = Testi_Disco_Scambio();
  const QDir cartella(s.cartella);
  // The array is indexed by the file constants themselves, so its size must stay above
  // File_Testata.
  std::array<std::unique_ptr<File_Scambio>, 5> file;
  for (int i = File_Alunni; i <= File_Testata; ++i)
    file[i] = std::make_unique<File_Scambio>(host, s.titolo, testi, cartella.filePath(Nome_File_Scambio(i)));
  // Returns the result as well, so that a failing step can leave with a single return.
  const auto annullaTutto = [&] {
    for (int i = File_Alunni; i <= File_Testata; ++i) file[i]->annulla();
    esito.interrotto = true;
    return esito;
  };
  // The lines of a student in a file go in one write, the disk allowing.
  const auto scrivi = [&](int indice, const QStringList& righe) { return file[indice]->scrivi(righe); };
  const Errore_Campo errore = Mostra_Errore_Campo(ambiente);

  // An empty upper bound takes the lower one: "ROSSI" alone selects the keys that begin with
  // ROSSI. The change is made in the caller's structure, which is how the window learns of it.
  if (s.codFi.isEmpty() && !s.codIn.isEmpty()) s.codFi = s.codIn;
  platform::db::Connessione& db = ambiente.connessione();
  platform::db::Recordset alu =
      s.idScuola.isEmpty()
          ? db.query(QStringLiteral("SELECT * FROM tb_alu_alunni ORDER BY fs_alu_cf"))
          : db.query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_sc_id = ? ORDER BY fs_alu_cf"),
                     {s.idScuola});
  // The students of one school: their links, tutors and curricula read once.
  std::optional<Letture_Scuola_Export> letture;
  // Without a school `l` stays null, and curricoloNellAnno then queries the database for each
  // student.
  if (!s.idScuola.isEmpty()) letture.emplace(db, s.idScuola);
  const Letture_Scuola_Export* l = letture ? &*letture : nullptr;
  bool fermato = false;
  for (; !alu.eof() && !fermato; alu.moveNext()) {
    const QString cognome = testoExport(alu, QStringLiteral("fs_alu_cogn"));
    const QString nome = testoExport(alu, QStringLiteral("fs_alu_nome"));
    const QString id = testoExport(alu, QStringLiteral("fs_alu_id"));
    // The filters come before the question, so the person is asked just about students who pass.
    // The fiscal code is checked after it, so a student refused with No raises no warning.
    if (!Nel_Intervallo(cognome + QLatin1Char(' ') + nome, s.codIn, s.codFi)) continue;
    if (!curricoloNellAnno(db, s, id, l)) continue;
    if (s.pilotata) {
      const int r = host.messageBox(QStringLiteral("Lo Studente ") + cognome + QLatin1Char(' ') + nome +
                                        QStringLiteral(" soddisfa le selezioni impostate. Vuoi Trattarlo ? "),
                                    platform::mb::YesNoCancel, QStringLiteral("Operazione Pilotata"));
      // No skips the student; any answer other than Yes or No ends the loop, and what was written
      // so far is still closed below.
      if (r == platform::mb::No) continue;
      if (r != platform::mb::Yes) {
        fermato = true;
        break;
      }
    }
    if (testoExport(alu, QStringLiteral("fs_alu_cf")).trimmed().isEmpty()) {
      host.messageBox(QStringLiteral("Lo Studente ") + cognome + QLatin1Char(' ') + nome +
                          QStringLiteral(" viene scartato in quanto non ha il Codice Fiscale."),
                      platform::mb::Critical);
      continue;
    }
    if (s.pannello) s.pannello(QStringLiteral("STUDENTE IN ESAME: ") + cognome + QLatin1Char(' ') + nome);
    ++esito.studenti;
    // The writes are chained, so the first one that fails stops the others and undoes the set.
    if (!file[File_Alunni]->scrivi(Riga_Alunno(ambiente, alu, esito.sostituiti, errore)) ||
        !scrivi(File_Tutori, Righe_Tutori(ambiente, id, esito.sostituiti, errore, l)) ||
        !scrivi(File_Curricoli, Righe_Curricolo(ambiente, id, s.idScuola, esito.sostituiti, errore, l)))
      return annullaTutto();
  }
  alu.close();
  // The record files go in place first, the header last: a set without it is not whole. A file is
  // made by its first line: one that got none is not made.
  for (int i = File_Alunni; i <= File_Curricoli; ++i) {
    if (!file[i]->aperto()) {
      file[i]->annulla();
      continue;
    }
    if (file[i]->chiudi()) continue;
    // The files before this one already have their final names and must be removed by name;
    // annullaTutto then deals with the File_Scambio objects.
    for (int j = File_Alunni; j < i; ++j) QFile::remove(file[j]->finale());
    return annullaTutto();
  }
  // Stopped by the person: the record files stay, while `completo` remains false.
  if (fermato) {
    file[File_Testata]->annulla();
    return esito;
  }
  Testata t;
  t.anno = s.anno;
  if (const std::optional<Scuola> scuola = Leggi_Scuola(ambiente, s.idScuola)) t.ordine = scuola->ordine;
  t.scuola = s.voceScuola;
  t.classe = s.voceClasse;
  if (!file[File_Testata]->scrivi(Riga_Testata(t, esito.sostituiti)) || !file[File_Testata]->chiudi()) {
    // Without its header the set is unfinished, so the three record files already in place go too.
    for (int j = File_Alunni; j <= File_Curricoli; ++j) QFile::remove(file[j]->finale());
    return annullaTutto();
  }
  esito.completo = true;
  return esito;
}

QString Testo_Fine_Export(const Esito_Export& esito) {
  QString testo = esito.studenti > 0 ? QStringLiteral("Sono state Esportate le scritture di n. ") +
                                           shell::Str(esito.studenti) + QStringLiteral(" Studenti.")
                                     : QStringLiteral("Non Sono state Esportate scritture di Studenti.");
  // The count covers the header's values too, since Riga_Testata adds to the same counter.
  if (esito.sostituiti > 0)
    testo += shell::ACapo + QStringLiteral("Attenzione: in n. ") + shell::Str(esito.sostituiti) +
             QStringLiteral(" valori il carattere | o un a capo è stato sostituito.");
  return testo;
}

}  // namespace exchange::students
