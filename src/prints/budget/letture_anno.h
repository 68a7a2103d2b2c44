#pragma once

#include "platform/db/connessione.h"
#include "platform/db/ordine_qui.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace prints::budget::letture_anno {

// The reads of a run that a record of the print would otherwise make one by one, each made once
// for the year typed (its only parameter). A read of rows gives the table's own fields, the rows
// of a record together and in the order its own read gives them; the record they belong to is
// named by the key columns of the read, its text parts in capitals (platform::text::upperAscii), so
// that the rows that record's own read finds (the same comparisons, without regard to case) share it. A
// read of records names, in the same way, every record of the year that a read of rows can answer
// for: one it names and the rows do not has no rows.
// How a read is ordered, so that its rows can be put in that order here: its table (named `alias`
// in the read), what follows the read's WHERE, and the columns of its ORDER BY, in that order, with
// which of them are texts (the others hold integers).
using Ordine = platform::db::Ordine;

struct Lettura {
  QString sql;
  // The key columns, in the order of the record's key, and which of them are texts.
  QStringList chiave;
  QList<bool> testo;
  // The order of `sql` (the same fields, that WHERE and that ORDER BY), when its rows can be
  // put in it here; nothing for a read always left to its own ORDER BY.
  std::optional<Ordine> ordine = std::nullopt;
};

// The key columns of a commitment and of an assessment.
inline constexpr std::array<const char*, 5> Chiave_Impegno{"fs_imp_sc", "fs_imp_anno", "fi_imp_num",
                                                           "fi_imp_prgcnt", "fs_imp_annoc"};
inline constexpr std::array<const char*, 5> Chiave_Accertamento{"fs_acc_sc", "fs_acc_anno", "fi_acc_num",
                                                                "fi_acc_prgcnt", "fs_acc_annoc"};

// Every commitment, every assessment of the year.
const Lettura& Impegni();
const Lettura& Accertamenti();
// The account rows of each commitment (tb_cnt_ipc), by project and account.
const Lettura& Righe_Impegni();
// The payment orders of each commitment (tb_cnt_ord_pag), by number.
const Lettura& Mandati_Impegni();
// The same orders with the fields every order line reads (the key, number, date, description,
// amount and the fields of the free filter): for a print none of whose order columns is a
// resolution, the state, the project or the bank coordinates.
const Lettura& Mandati_Impegni_Essenziali();
// The residue variations of each commitment (tb_cnt_varimp), by amount.
const Lettura& Variazioni_Impegni();
// The account rows of the payment orders of the year (tb_cnt_pcp), keyed by the order's school,
// year, number and progressive, then the project letter and number, aggregate, item and sub-item:
// every row the order of a record printed can have, so that a key not named has no row.
const Lettura& Righe_Mandati();
// The collection orders of each assessment (tb_cnt_ris), by number.
const Lettura& Reversali_Accertamenti();
// The residue variations of each assessment (tb_cnt_varac), by amount.
const Lettura& Variazioni_Accertamenti();

// The type of a value as typeId() gives it, told at once for a string and a 64-bit integer, the
// kinds a read of SQLite gives most.
int Tipo_Valore(const QVariant& valore);

// Writes the digits of `numero` at `posto`, as std::to_chars writes them (a minus first), without
// the library's layers of calls; gives the end. Room for 20 characters.
char16_t* Scrivi_Intero(char16_t* posto, qlonglong numero);

// Appends to `nome` one part of a key as Righe_Anno names it: a text part
// (platform::text::upperAscii of its text) or any other (platform::text::valueToText), without a
// text of the part's own for a string or an integer.
void Aggiungi_Parte(QString& nome, const QVariant& valore, bool testo);
// The name of a record's key parts `parti`, joined by the names' separator (0x1f) as Aggiungi_Parte
// appends them, `testo` telling the text parts; nullopt when a part is Null, which names no record.
std::optional<QString> Nome_Parti(const QVariant* const* parti, const bool* testo, qsizetype quante);

// Texts kept one after the other in blocks that never move, each given back as a view of its copy,
// without a text of its own per text kept; svuota lets them all go.
class Testi_Tenuti {
 public:
  QStringView tieni(QStringView testo);
  void svuota();

 private:
  // Left as they are made: each text copied in is all that is read of them.
  std::vector<std::unique_ptr<char16_t[]>> blocchi_;
  qsizetype libero_ = 0;
  qsizetype misura_ = 0;
};

// The numbers of names, each name kept as a view of its text (held by its owner as long as the
// index): slots of open addressing over the names' hashes, where a run that makes and asks for a
// name per record spends little on each.
class Indice_Nomi {
 public:
  // Room for `quanti` names without growing on the way.
  void riserva(qsizetype quanti);
  // The number of `nome`; -1 when it has none.
  int trova(QStringView nome) const;
  // The number of `nome`; when it has none (or it was forgotten), `numero`, with a copy of the name
  // kept in `testi` for a name new here. `tenuto`: the name as the index keeps it.
  int trovaOAggiungi(QStringView nome, int numero, Testi_Tenuti& testi, QStringView& tenuto);
  // `nome` has a number no longer.
  void dimentica(QStringView nome);
  void clear();

 private:
  struct Voce {
    const QChar* testo = nullptr;
    qsizetype lunghezza = -1;  // -1: an empty slot
    std::size_t hash = 0;
    int numero = -1;  // -1: a name forgotten
  };
  // The slot of `nome` (of hash `hash`), or the empty one where it would go.
  Voce* posto(QStringView nome, std::size_t hash) const;
  void cresci(std::size_t slot);
  std::vector<Voce> voci_;
  std::size_t maschera_ = 0;
  qsizetype quanti_ = 0;
};

// The rows of one read of the year, grouped by the record they belong to. A record's key is named
// as output::Righe_Per_Chiave::Chiave names the values of its parts, its text parts in capitals; a
// row with a Null key part belongs to no record.
class Righe_Anno {
 public:
  // The rows of one record: `conta` rows of the read from the `inizio`-th of the list of them all.
  struct Gruppo {
    int inizio = 0;
    int conta = 0;
  };

  // Reads `lettura` for `anno` (without its ORDER BY where each record's rows can be put in that
  // order here); throws the error of a query that cannot be run, or 3265 when it lacks a key column.
  Righe_Anno(platform::db::Connessione& connessione, const Lettura& lettura, const QString& anno);
  Righe_Anno(const Righe_Anno&) = delete;
  Righe_Anno& operator=(const Righe_Anno&) = delete;

  // Whether the read named this record.
  bool conosce(const QString& chiave) const { return indice_.trova(chiave) >= 0; }
  // Whether the rows of some record came apart, so that it is not known though the read named it.
  bool divise() const { return divise_; }
  // A read-only recordset of the record's rows, on the first; empty when there are none.
  platform::db::Recordset righe(const QString& chiave) const;
  // The rows of the record the read named, found once; null when it did not name it.
  const Gruppo* trova(const QString& chiave) const {
    const int gruppo = indice_.trova(chiave);
    return gruppo < 0 ? nullptr : gruppi_.data() + gruppo;
  }
  // A read-only recordset of the rows of `gruppo` (as trova gives it), on the first; empty for a
  // Gruppo of no rows.
  platform::db::Recordset righe(const Gruppo& gruppo) const;

 private:
  // The rows read without the order and grouped by their names, each record's in its order, when
  // that is certain to be the order's (see platform::db::Ordinate_Qui), the texts of the key compared without
  // regard to case; false otherwise.
  bool raggruppaSenzaOrdine(platform::db::Connessione& connessione, const Lettura& lettura,
                            const QString& anno);

  // The names of the records, kept one after the other: the index holds views of them, without a
  // text of its own per record.
  using Nomi = Testi_Tenuti;
  // The records met while reading, each row's record (-1 for none) and how many rows each has; the
  // rows are then listed record after record (see elenca).
  struct Raccolta {
    Nomi nomi;
    Indice_Nomi indice;
    std::vector<QStringView> nomiGruppi;
    std::vector<int> gruppoDellaRiga;
    std::vector<Gruppo> gruppi;
    // The record `nome`, made when it is new; `nuovo` tells which.
    int gruppo(QStringView nome, bool& nuovo);
  };
  // Lists the rows of `r`, record after record, each record's in the order read, and takes its index.
  void elenca(Raccolta& r);

  platform::db::Recordset tutte_;
  // The first of the table's fields in `tutte_`.
  int primoCampo_ = 0;
  bool divise_ = false;
  Nomi nomi_;
  Indice_Nomi indice_;
  std::vector<Gruppo> gruppi_;
  // The rows of every record, record after record.
  std::vector<int> righe_;
};

}  // namespace prints::budget::letture_anno
