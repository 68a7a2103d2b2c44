#pragma once

#include "output/lettura_codice.h"
#include "platform/db/connessione.h"
#include "platform/text/value.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <initializer_list>

#include <map>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace platform {
class Ambiente;
}

namespace output {

// One keyed read of a code table: for each asked column its value in the first row found, or the
// error that reading it gives (3021 when no row has the key, 3265 when the table has no such column).
class Lettura_Codice {
 public:
  explicit Lettura_Codice(std::vector<Valore_Letto> valori = {}) : valori_(std::move(valori)) {}
  // The fields of row `riga` of `righe` from field `primo` on, read where the recordset keeps them:
  // every column read. It holds as long as `righe` does (a read kept for a run).
  Lettura_Codice(const platform::db::Recordset& righe, int riga, int primo);

  // Throws the read's error.
  QVariant valore(int colonna) const;
  // Null gives "".
  QString testo(int colonna) const;
  // Null is an error (94), as when a null column is taken as text.
  QString testoNonNullo(int colonna) const;
  // Whether every column was read: the key found its row and the table has the columns.
  bool completa() const;
  // The number of the error reading the column gives, 0 when it was read.
  long numeroErrore(int colonna) const;
  // The error that valore would throw, told instead of thrown; none when the column was read.
  std::optional<platform::Errore> errore(int colonna) const;

 private:
  std::vector<Valore_Letto> valori_;
  // A row read where it is kept: no error, and its columns are not copied.
  const platform::db::Recordset* righe_ = nullptr;
  int riga_ = 0;
  int primo_ = 0;
  int campi_ = 0;
};

// The rows of one table grouped by their owner (a student, an employee, a commitment), read by one
// query: each owner's rows as the query gave them, and the parts of them that the query marked.
class Righe_Per_Chiave {
 public:
  // `tutte`: the owner's key in the first `chiavi` fields, then `segni` marks (a number, not 0 for
  // the rows a part takes: conditions the database judges, as it would in the owner's own query),
  // then the table's fields; the rows of one key together. A row whose first table field is Null
  // only names an owner without rows (an outer join). With `piega` the owners are known by their
  // key with the ASCII capitals folded (platform::text::foldAscii): for key columns that compare
  // without case, whose rows of one owner the query's order then brings together whatever their case.
  explicit Righe_Per_Chiave(platform::db::Recordset tutte, int segni = 0, int chiavi = 1, bool piega = false);

  // The key of an owner named by several fields, as the lookups below take it: the texts of the
  // values, in the order of the key fields.
  static QString Chiave(const QVariantList& parti);

  // Whether the query named this owner.
  bool conosce(const QString& chiave) const { return indice_.contains(chiave); }
  // Whether the rows of some owner came apart, so that he is not known though the query named him.
  bool divise() const { return divise_; }
  // A read-only recordset of the owner's rows (those of mark `segno`, all for -1) with the table's
  // fields, on the first; empty when there are none or the owner is not known.
  platform::db::Recordset righe(const QString& chiave, int segno = -1) const;
  // The columns `colonne` of the owner's first row, as a keyed read of the table gives them (3021
  // for each when he has none).
  Lettura_Codice prima(const QString& chiave, const QStringList& colonne) const;
  // The table's fields of the owner's first row, in their order, as righe(chiave) gives them on its
  // first row, read where this read keeps them (see Lettura_Codice): no recordset is made and no
  // value copied for a lookup asked of thousands of owners. Nothing when he has no row or is not
  // known.
  std::optional<Lettura_Codice> primaRiga(const QString& chiave) const;
  // The rows of the read, all of them in its order, and the key of row `riga` (0-based) as
  // Chiave makes it: for a caller that walks the owners as the query gave them.
  int righeLette() const { return tutte_.recordCount(); }
  QString chiaveDellaRiga(int riga) const;
  // The same key as the row's fields write it, not folded where the read folds its keys.
  QString chiaveScrittaDellaRiga(int riga) const;
  // How many table fields the rows have, and how many owners it knows.
  int campi() const { return tutte_.fieldCount() - chiavi_ - segni_; }
  qsizetype conosciuti() const { return indice_.size(); }

 private:
  platform::db::Recordset tutte_;
  int segni_;
  int chiavi_;
  bool piega_;
  bool divise_ = false;
  // Per owner: his rows, then those of each mark (none kept apart for a read without marks, the
  // staff's or a code table's, where an owner's entry is made and dropped once for each of thousands).
  struct Voce {
    QList<int> righe;
    std::vector<QList<int>> segnate;
  };
  QHash<QString, Voce> indice_;
  // The answers of prima already given, by owner, with the columns asked: the rows do not change.
  mutable QHash<QString, std::vector<std::pair<QStringList, Lettura_Codice>>> prime_;
};

// What a print run reads once and keeps until its end: the answers of the code tables and the rows
// of the people printed, read together instead of one query each. Kept only inside a run (a Corsa),
// emptied at its start and end, so the next run sees every change; outside a run every read goes
// to the database. Only tables that the run never writes are read through it.
class Memo_Letture {
 public:
  bool attivo() const { return attivo_; }
  void svuota();
  // How many queries it has run since it was made.
  int queryEseguite() const { return queryEseguite_; }
  // The number of the run under way or last made, counted from 1 (0 before the first): what a
  // caller keeps from the memory's answers is its own only within the run of that number.
  int corsa() const { return corsa_; }

  // Keeps the answers from its making to its end; a run inside another shares the outer one.
  class Corsa {
   public:
    explicit Corsa(platform::Ambiente& ambiente);
    ~Corsa();
    Corsa(const Corsa&) = delete;
    Corsa& operator=(const Corsa&) = delete;

   private:
    Memo_Letture& memo_;
    bool esterna_;
  };

  // The columns `colonne` of the first row of `tabella` whose `chiavi` equal `valori` (parameters,
  // compared by the database). Inside a run, with `codice` set, a read that found its row is kept
  // and given again; one that found nothing is read again each time, so its message still comes.
  // A caller that tells nothing of a missing row sets `silenziosa`: then what was not found is kept
  // too. Throws the error of a query that cannot be run; that is not kept.
  Lettura_Codice leggi(platform::db::Connessione& connessione, const QString& tabella,
                       const QStringList& chiavi, const QStringList& valori, const QStringList& colonne,
                       bool codice = true, bool silenziosa = false);

  // Inside a run: the rows of `sql` (see Righe_Per_Chiave, `piega` included) read by the first call
  // of the run and kept. Nothing outside a run, or when the query cannot be run: the caller then
  // reads each owner's rows itself, and meets the error there.
  const Righe_Per_Chiave* righe(platform::db::Connessione& connessione, const QString& sql,
                                const QVariantList& valori = {}, int segni = 0, int chiavi = 1,
                                bool piega = false);

  // Inside a run: the run's own object of type T, made empty the first time the run asks for it and
  // dropped when the run starts and ends; nullptr outside a run. A reader keeps there what it read
  // once for the whole run (an index of the month's rows), so nothing of it reaches another run.
  template <class T>
  T* dellaCorsa() {
    if (!attivo_) return nullptr;
    // Asked for on every line: each type has its own place, numbered the first time it is asked,
    // where the run's object is found again at once.
    static const std::size_t posto = Nuovo_Posto();
    if (posto < posti_.size() && posti_[posto] != nullptr) return static_cast<T*>(posti_[posto]);
    // Then by the address of its description first, and only then by comparing descriptions
    // (which compares names).
    const std::type_info& tipo = typeid(T);
    void* oggetto = nullptr;
    for (auto o = oggetti_.begin(); oggetto == nullptr && o != oggetti_.end(); ++o)
      if (o->tipo == &tipo) oggetto = o->oggetto.get();
    for (auto o = oggetti_.begin(); oggetto == nullptr && o != oggetti_.end(); ++o)
      if (*o->tipo == tipo) oggetto = o->oggetto.get();
    if (oggetto == nullptr) {
      oggetti_.push_back({&tipo, std::make_shared<T>()});
      oggetto = oggetti_.back().oggetto.get();
    }
    if (posto >= posti_.size()) posti_.resize(posto + 1, nullptr);
    posti_[posto] = oggetto;
    return static_cast<T*>(oggetto);
  }

  // Inside a run: true the first time `chiave` is asked, false afterwards until the run ends, so a
  // message about one code is told once per run. Outside a run always true.
  bool primaVolta(const QString& chiave);

 private:
  bool attivo_ = false;
  // The keyed reads, by table, key columns and columns asked (few in a run, found by comparing the
  // lists), then by the key's values: no key text is built for the answer asked on every line.
  struct Letture_Tabella {
    QString tabella;
    QStringList chiavi;
    QStringList colonne;
    QHash<QStringList, Lettura_Codice> perValori;
  };
  std::vector<Letture_Tabella> letture_;
  // The reads of righe, few in a run and asked for again on every line: found by comparing their
  // parts, never by a key text built from the whole query each time.
  struct Gruppo_Letto {
    QString sql;
    QStringList valori;
    int segni = 0;
    int chiavi = 1;
    bool piega = false;
    std::shared_ptr<const Righe_Per_Chiave> gruppo;
  };
  std::vector<Gruppo_Letto> gruppi_;
  QSet<QString> viste_;
  // The run's own objects, one per type: few in a run.
  struct Oggetto_Corsa {
    const std::type_info* tipo;
    std::shared_ptr<void> oggetto;
  };
  std::vector<Oggetto_Corsa> oggetti_;
  // By the place of each type (Nuovo_Posto), its object in oggetti_ once asked for in the run.
  std::vector<void*> posti_;
  static std::size_t Nuovo_Posto();
  int queryEseguite_ = 0;
  int corsa_ = 0;
};

// The memory of the context's runs.
Memo_Letture& memo_letture(platform::Ambiente& ambiente);

// How a run's one read of a whole table finds the rows of a key as the key's own read by
// `colonna = ?` on each key column does: by the key's text as it is (`Esatto`) or with the ASCII
// capitals folded (`Piegato`, platform::text::foldAscii), or not at all (`Nessuno`).
enum class Confronto_Chiave { Nessuno, Esatto, Piegato };

struct Confronto_Colonne {
  Confronto_Chiave confronto = Confronto_Chiave::Nessuno;
  // Bit i: key column i is of integer affinity. Its value must then be given as a number, which the
  // column's values, kept as integers, equal exactly when their texts are the same.
  quint64 intere = 0;
  bool intera(int colonna) const { return (intere >> colonna) & 1U; }
};

// The comparison of the key columns `colonne` (at most 64) of `tabella`: on SQLite, each column of
// integer affinity or of text affinity that compares by its characters (BINARY) or without case
// (NOCASE), not both kinds of text together; `Nessuno` for any other column, a table or column not
// found, or a database that is not SQLite (through ODBC the database may compare otherwise:
// trailing blanks, its own collations). Inside a run asked of the database once for each table
// and set of columns.
Confronto_Colonne Confronto_Delle_Chiavi(platform::Ambiente& ambiente, const QString& tabella,
                                         std::initializer_list<const char*> colonne);

// Whether a code of column `colonna` of `tabella` is found by a keyed read exactly as by its text
// with the ASCII capitals folded: a column of text affinity that compares without case (see
// Confronto_Delle_Chiavi). A run's one read of every code, by the folded code, then answers as each
// code's own read would; false elsewhere, and for a table or column not found.
bool Codici_Senza_Maiuscole(platform::Ambiente& ambiente, const QString& tabella, const char* colonna);

// Inside a run where Codici_Senza_Maiuscole holds for `colonna` of `tabella`: the columns `colonne`
// of the first row of code `codice` from the run's one read of every code, `tutti` (whose first
// column is the code folded, in the order of the folded code and then rowid). Nothing outside a
// run, elsewhere, and for a code that read does not know: the code's own read answers then.
std::optional<Lettura_Codice> Dalla_Lettura_Di_Tutti(platform::Ambiente& ambiente, const QString& tabella,
                                                     const char* colonna, const QString& tutti,
                                                     const QString& codice, const QStringList& colonne);

// Of the codes of one owner's rows in a run's read (`codice(i)` for 0 <= i < n: the row's code, or
// nullptr for one not held as a text, which no text equals), the row that the owner's own read by
// `colonna = ?` finds for `cercato`, where the codes compare by their characters or without case:
// the one code equal to it in any capitals, when it is spelled as asked. -1 when no code is equal to
// it in any capitals (no row, whichever the comparison); nothing when the own read must say (two
// codes equal to it in any capitals, or the one spelled otherwise).
template <class Codice>
std::optional<int> Riga_Del_Codice(int n, const Codice& codice, const QString& cercato) {
  int trovata = -1;
  int uguali = 0;
  bool esatta = false;
  for (int i = 0; i < n; ++i) {
    const QString* testo = codice(i);
    if (testo == nullptr || !platform::text::equalFoldAscii(*testo, cercato)) continue;
    if (uguali++ == 0) {
      trovata = i;
      esatta = *testo == cercato;
    }
  }
  if (uguali == 0) return -1;
  if (uguali == 1 && esatta) return trovata;
  return std::nullopt;
}

// Inside a print run, the rows of one owner (`chiave`, the values of the key columns `colonne` of
// `tabella`, which are the first fields of `sql`) out of the run's lookup memory, which reads the
// whole of `sql` once; the fields after the key must begin with one that is never Null. Only where
// that read finds an owner's rows exactly as his own read by `colonna = ?` does: on SQLite, key
// columns of integer affinity or of text compared by its characters or without case (the key then
// folded); never through ODBC, whose database may compare otherwise (trailing blanks, its own
// collations). Outside a run, or where the memory cannot answer, no value: the caller reads the
// owner's rows itself. `valori` are the parameters of `sql` (a month, a year that narrows the read):
// each set of them is its own read, kept for the run.
std::optional<platform::db::Recordset> Righe_Della_Corsa(platform::Ambiente& ambiente, const QString& sql,
                                                         const QString& tabella,
                                                         std::initializer_list<const char*> colonne,
                                                         const QVariantList& chiave,
                                                         const QVariantList& valori = {});

}  // namespace output
