/*
 * Turns rows of the employee, service and absence tables into text lines laid out by a
 * Tracciato_Personale, and runs the whole export to three files. Esporta_Personale walks the
 * employees, filters them, and for each one kept writes the personal record first, then that
 * person's services and absences. Every line is built by rigaDelTracciato, which finds column
 * places through Posti_Tracciato and collects the text in a Scrittore_Riga. A field that can't be
 * read costs a message box and an empty field, while a failed write ends the run with no result.
 * Old files are replaced or removed after the last employee.
 */
#include "exchange/staff/esportazione.h"

#include "exchange/file_scambio.h"
#include "exchange/importazione.h"
#include "exchange/staff/tracciati.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <array>
#include <memory>

namespace exchange::staff {

// Only the exact name Export_da_Anagrafe drops the blank, so the test hangs on the spelling of
// Procedura_Anagrafe below.
QString Testo_Errore_Campo(int campo, const QString& procedura, long numero, const QString& descrizione) {
  // The personal-record writer has no blank after its full stop.
  const QString dopo = procedura == QLatin1String("Export_da_Anagrafe") ? QStringLiteral(".") : QStringLiteral(". ");
  return QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(campo) + QStringLiteral(" della Sub ") +
         procedura + dopo + QStringLiteral("L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
         QString::number(numero) + QLatin1Char('-') + descrizione;
}

namespace {

// A date with a time loses the time. A value that gives no valid date, such as free text in the
// column, is written as its plain text instead of being dropped.
QString dataEsportata(const QVariant& v) {
  const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
  return d.isValid() ? platform::text::textOfDate(d) : platform::text::valueToText(v);
}

// The places of a layout's columns among the fields of a recordset (-1 where it has none), found by
// name once for all the recordsets with the same fields: each employee's rows are a view of one
// read of their table, and every line would otherwise look for each of its columns by name.
class Posti_Tracciato {
 public:
  // Must run before colonna, iban or anni, since the column list is empty until then. The early
  // return looks at the recordset's fields alone and not at `t`, so one object must serve one
  // layout only; this is why the export keeps three of them.
  void per(const platform::db::Recordset& rs, const Tracciato_Personale& t) {
    if (campi_ && rs.sameFields(campi_)) return;
    campi_ = rs.fields();
    // The loop below appends, so without this the places of the previous recordset would stay in
    // front and be the ones found.
    colonne_.clear();
    for (const QString& colonna : Colonne_Del_Tracciato(t)) colonne_ << rs.fieldIndex(colonna);
    for (int k = 0; k < 3; ++k) iban_[k] = rs.fieldIndex(Colonna_Iban(k));
    for (int k = 0; k < 2; ++k) anni_[k] = rs.fieldIndex(Colonna_Anni(k));
  }
  // `campo` is the index in the layout's field list, not the position shown in the error box. It
  // relies on Colonne_Del_Tracciato giving one name per field in that same order.
  int colonna(qsizetype campo) const { return colonne_.at(campo); }
  int iban(int parte) const { return iban_[parte]; }
  int anni(int anno) const { return anni_[anno]; }

 private:
  // Identity of the field list the places were found for. Holding it shared keeps the list alive
  // for as long as it is compared with.
  std::shared_ptr<const void> campi_;
  QList<int> colonne_;
  int iban_[3] = {-1, -1, -1};
  int anni_[2] = {-1, -1};
};

// The text of one column of the layout, or an empty text with the field error box.
class Scrittore_Riga {
 public:
  // Host and recordset are kept by reference, so both must outlive the writer, and the recordset
  // must stay on its row until the line is done.
  Scrittore_Riga(platform::Host& host, const platform::db::Recordset& rs, const QString& procedura)
      : host_(host), rs_(rs), procedura_(procedura) {
    // Room to start with, not a limit: longer lines grow as usual.
    riga_.reserve(256);
  }

  // The value of the column at `indice` (-1 when the recordset has none); nothing (after the box)
  // when it is missing or Null and `obbligatorio`.
  const QVariant* leggi(int campo, int indice, bool obbligatorio) {
    // A missing column is reported even when `obbligatorio` is false; that flag silences only the
    // Null case.
    if (indice < 0) {
      errore(campo, platform::codici::ElementoNonTrovato);
      return nullptr;
    }
    // What goes back is a pointer and not a copy, so it has to be used before the recordset moves.
    const QVariant& v = rs_.valueAt(indice);
    if (v.isNull()) {
      if (obbligatorio) errore(campo, platform::codici::UsoNonValidoNull);
      return nullptr;
    }
    return &v;
  }

  // The separator follows each value, the last included, and an empty value still adds its own.
  // Values A, empty and C thus give A Br Br C Br, which keeps every later field at its place.
  void aggiungi(const QString& testo) {
    int sostituiti = 0;
    riga_ += Pulisci_Valore(testo, Br, sostituiti);
    riga_ += Br;
  }

  const QString& riga() const { return riga_; }

 private:
  // Shows the box and returns normally: nothing is thrown, so the line goes on with the next field
  // as the message promises.
  void errore(int campo, long numero) {
    host_.messageBox(Testo_Errore_Campo(campo, procedura_, numero, platform::descrizioneErrore(numero)),
                     platform::mb::Critical);
  }

  platform::Host& host_;
  const platform::db::Recordset& rs_;
  QString procedura_;
  QString riga_;
};

// Each case calls aggiungi exactly once whatever it finds, so a line has as many separators as the
// layout has fields. A new case must keep to this or the fields after it shift.
QString rigaDelTracciato(platform::Host& host, const platform::db::Recordset& rs,
                         const Tracciato_Personale& t, const QString& procedura, Posti_Tracciato& posti) {
  posti.per(rs, t);
  Scrittore_Riga s(host, rs, procedura);
  for (qsizetype indice = 0; indice < t.campi.size(); ++indice) {
    const Campo_Personale& c = t.campi.at(indice);
    // Whether a Null is reported depends on c.scrittura and not on the field type. The Iban and
    // Anni cases ignore it and accept Nulls silently.
    const bool obbligatorio = c.scrittura == Scrittura::Valore;
    switch (c.tipo) {
      case Tipo_Campo::Iban: {
        // Country and check digits at fixed places, the rest from the seventh character on.
        QString testo;
        for (int k = 0; k < 3; ++k) {
          const QVariant* v = s.leggi(c.posizione, posti.iban(k), false);
          QString parte = v ? platform::text::valueToText(*v) : QString();
          int sostituiti = 0;
          // Cleaned before the padding, so that the width is fixed on the text that is really
          // written; aggiungi then cleans the joined text once more.
          parte = Pulisci_Valore(parte, Br, sostituiti);
          // Padded or cut to two characters: IT, 60 and X05 give IT-60-X05, while three Nulls give
          // two blanks, a hyphen, two blanks and a hyphen.
          if (k < 2) testo += parte.leftJustified(2, QLatin1Char(' '), true) + QLatin1Char('-');
          else testo += parte;
        }
        s.aggiungi(testo);
        break;
      }
      case Tipo_Campo::Anni: {
        const QVariant* primo = s.leggi(c.posizione, posti.anni(0), false);
        QString testo;
        // Without the first year the second is not even read and the field stays empty.
        if (primo) {
          testo = platform::text::valueToText(*primo);
          const QVariant* secondo = s.leggi(c.posizione, posti.anni(1), false);
          const QString t2 = secondo ? platform::text::valueToText(*secondo) : QString();
          // 2023 and 2024 give 2023/2024; with the second Null or empty the result is 2023,
          // without a slash.
          if (!t2.isEmpty()) testo += QLatin1Char('/') + t2;
        }
        s.aggiungi(testo);
        break;
      }
      case Tipo_Campo::Data:
      case Tipo_Campo::Data_Richiesta: {
        const QVariant* v = s.leggi(c.posizione, posti.colonna(indice), obbligatorio);
        s.aggiungi(v ? dataEsportata(*v) : QString());
        break;
      }
      case Tipo_Campo::Decimale_Punto: {
        const QVariant* v = s.leggi(c.posizione, posti.colonna(indice), obbligatorio);
        QString testo = v ? platform::text::valueToText(*v) : QString();
        // valueToText may give a decimal comma, but this field wants a point: 12,5 becomes 12.5.
        testo.replace(QLatin1Char(','), QLatin1Char('.'));
        s.aggiungi(testo);
        break;
      }
      default: {
        const QVariant* v = s.leggi(c.posizione, posti.colonna(indice), obbligatorio);
        s.aggiungi(v ? platform::text::valueToText(*v) : QString());
        break;
      }
    }
  }
  return s.riga();
}

// These names appear in the field error box. The first is also compared literally in
// Testo_Errore_Campo.
const QString Procedura_Anagrafe = QStringLiteral("Export_da_Anagrafe");
const QString Procedura_Servizi = QStringLiteral("Export_Da_Servizi");
const QString Procedura_Assenze = QStringLiteral("Export_da_Assenze");

// The rows of a table for every employee, read once for the whole export in the order a read of
// one employee gives them; each employee's as a read-only recordset over them.
class Righe_Per_Dipendente {
 public:
  // Row numbers are appended in reading order, so each employee keeps the order of the query. Rows
  // with ids a1, A1 and b2 give A1 the rows 0 and 1, and B2 the row 2.
  Righe_Per_Dipendente(platform::db::Connessione& db, const QString& sql, const QString& chiave)
      : rs_(db.query(sql)) {
    const int k = rs_.fieldIndex(chiave);
    // The host compares ids without regard to case.
    for (int i = 0; i < rs_.recordCount(); ++i)
      righe_[platform::text::valueToText(rs_.valueAtRow(i, k)).toUpper()].append(i);
  }
  // The id is put in upper case as the keys were. An unknown id gets an empty list of rows, so an
  // employee without services or absences needs no special case.
  platform::db::Recordset di(const QString& id) const { return rs_.view(righe_.value(id.toUpper())); }

 private:
  platform::db::Recordset rs_;
  QHash<QString, QList<int>> righe_;
};

}  // namespace

// These three single-line functions start with fresh column places and look them up at each call;
// the export loop calls rigaDelTracciato directly to reuse its own.
QString Riga_Anagrafe(platform::Host& host, const platform::db::Recordset& dip) {
  Posti_Tracciato posti;
  return rigaDelTracciato(host, dip, Tracciato_Anagrafe(), Procedura_Anagrafe, posti);
}

QString Riga_Servizio(platform::Host& host, const platform::db::Recordset& serv) {
  Posti_Tracciato posti;
  return rigaDelTracciato(host, serv, Tracciato_Servizi(), Procedura_Servizi, posti);
}

QString Riga_Assenza(platform::Host& host, const platform::db::Recordset& asse) {
  Posti_Tracciato posti;
  return rigaDelTracciato(host, asse, Tracciato_Assenze(), Procedura_Assenze, posti);
}

// Counts regular files only, so a folder bearing one of the names is ignored. The loop needs the
// file numbers to be consecutive.
QStringList File_Esistenti(const QString& cartella) {
  QStringList esistenti;
  for (int f = File_Anagrafe; f <= File_Assenze; ++f)
    if (QFileInfo(QDir(cartella).filePath(Nome_File_Personale(f))).isFile()) esistenti << Nome_File_Personale(f);
  return esistenti;
}

std::optional<int> Esporta_Personale(platform::Ambiente& ambiente, const QString& titolo, const QString& cartella,
                                     Selezione_Personale& selezione) {
  platform::Host& host = ambiente.host();
  platform::db::Connessione& db = ambiente.connessione();
  output::Testi_Disco testi;
  testi.assente = QStringLiteral("Inserire il disco nell' unità A");
  // Index 0 holds personal records, 1 services and 2 absences; the number given to
  // Nome_File_Personale is the index plus one.
  std::array<std::unique_ptr<File_Scambio>, 3> file;
  std::array<int, 3> righe{0, 0, 0};
  for (int f = 0; f < 3; ++f)
    file[f] = std::make_unique<File_Scambio>(host, titolo, testi,
                                             QDir::toNativeSeparators(QDir(cartella).filePath(Nome_File_Personale(f + 1))));
  // A line is counted only once written, because the counts decide at the end which files replace
  // the old ones.
  const auto scrivi = [&](int f, const QString& riga) {
    if (!file[f]->scrivi(riga)) return false;
    ++righe[f];
    return true;
  };

  int esportati = 0;
  platform::WorkScope lavoro(host, titolo);
  platform::db::Recordset dip = db.query(QStringLiteral("SELECT * FROM tb_cnl_dip ORDER BY fs_dip_cod_fisc"));
  // The services and absences of every employee, each table read once.
  const Righe_Per_Dipendente servizi(
      db, QStringLiteral("SELECT * FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini"),
      QStringLiteral("fs_scol_dip_id"));
  const Righe_Per_Dipendente assenze(
      db, QStringLiteral("SELECT * FROM tb_per_assdip ORDER BY fs_assdip_dip_id, fd_assdip_dt_ini"),
      QStringLiteral("fs_assdip_dip_id"));
  // The places of each layout's columns, found once for each table's rows.
  Posti_Tracciato postiAnagrafe, postiServizi, postiAssenze;
  for (; !dip.eof(); dip.moveNext()) {
    // The selection is passed on as the caller's own object, and the window reads its final
    // surname back after the run.
    const int verdetto = Filtra_Selezioni(host, selezione, dip.text(QStringLiteral("fs_dip_cogn")),
                                          dip.text(QStringLiteral("fs_dip_nome")), dip.text(QStringLiteral("fs_dip_doc_ata")),
                                          dip.text(QStringLiteral("fs_dip_estr_amm")), dip.text(QStringLiteral("fs_dip_sosp")));
    if (verdetto == Verdetto_Salta) continue;
    // Stopping here is not a failure: the employees already written are kept, the files are put in
    // place and their number is returned.
    if (verdetto == Verdetto_Ferma) break;
    const QString cognome = dip.text(QStringLiteral("fs_dip_cogn"));
    const QString nome = dip.text(QStringLiteral("fs_dip_nome"));
    // Tested after the filter, so the box appears only for people who were selected. Someone
    // skipped here is not counted, and their services and absences are left out too.
    if (dip.text(QStringLiteral("fs_dip_cod_fisc")).trimmed().isEmpty()) {
      host.messageBox(QStringLiteral("Il dipendente ") + cognome + QLatin1Char(' ') + nome +
                          QStringLiteral(" viene scartato in quanto non ha il Codice Fiscale."),
                      platform::mb::Critical);
      continue;
    }
    host.progress(0, 0, QStringLiteral("Dipendente in Esame: ") + cognome + QLatin1Char(' ') + nome);
    ++esportati;
    if (!scrivi(0, rigaDelTracciato(host, dip, Tracciato_Anagrafe(), Procedura_Anagrafe, postiAnagrafe)))
      return std::nullopt;
    const QString id = dip.text(QStringLiteral("fs_dip_id"));
    platform::db::Recordset serv = servizi.di(id);
    for (; !serv.eof(); serv.moveNext()) {
      // A service without a start date is passed over silently; absences have no such test.
      if (serv.isNull(QStringLiteral("fd_scol_ini"))) continue;
      if (!scrivi(1, rigaDelTracciato(host, serv, Tracciato_Servizi(), Procedura_Servizi, postiServizi)))
        return std::nullopt;
    }
    platform::db::Recordset asse = assenze.di(id);
    for (; !asse.eof(); asse.moveNext())
      if (!scrivi(2, rigaDelTracciato(host, asse, Tracciato_Assenze(), Procedura_Assenze, postiAssenze)))
        return std::nullopt;
  }
  dip.close();

  // The files that got lines replace the old ones; an old file of the set that got none goes.
  for (int f = 0; f < 3; ++f) {
    // With line counts 12, 30 and 0 the first two files are put in place, and the third has its
    // old copy deleted, so that no absences of an earlier export remain beside the new records.
    if (righe[f] > 0) {
      if (!file[f]->chiudi()) return std::nullopt;
      continue;
    }
    file[f]->annulla();
    const QString vecchio = file[f]->finale();
    bool tolto = true;
    if (!output::Scrivi_Con_Riprova(host, titolo, testi, {}, [&] {
          // An old file that isn't there counts as done, since QFile::remove would report failure
          // for it. A real failure is thrown so that Scrivi_Con_Riprova gets to handle it.
          if (QFileInfo::exists(vecchio) && !QFile::remove(vecchio))
            throw platform::Errore(platform::codici::PermessoNegato, platform::descrizioneErrore(platform::codici::PermessoNegato),
                                   vecchio);
        }))
      tolto = false;
    if (!tolto) return std::nullopt;
  }
  // Zero is a valid result, distinct from nullopt: the run finished but nobody was exported.
  return esportati;
}

}  // namespace exchange::staff
