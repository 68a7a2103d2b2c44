/*
 * Exports the goods of one inventory into nine delimited files to be loaded into SIDI.
 * Esegui_Export_Sidi checks the selections, asks the person what to do and then lets Corsa_Sidi go
 * through the goods in number order. For each good kept, Corsa_Sidi gets the linked records from
 * Letture_Sidi and hands finished lines to Set_Sidi, which holds them in blocks and remembers the
 * keys already written. The waiting blocks must be flushed before the files are closed, and a
 * fault on the way cancels all nine files together.
 */
#include "exchange/inventory/export_sidi.h"

#include "exchange/file_scambio.h"
#include "exchange/inventory/righe_sidi.h"
#include "exchange/lettore_righe.h"
#include "exchange/riga_delimitata.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"
#include "shell/parametri.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace exchange::inventory {

namespace {

namespace mb = platform::mb;

// The person gave up at a disk fault: the run ends with the old files as they were.
struct Sidi_Abbandonato {};

output::Testi_Disco Testi_Disco_Sidi() {
  output::Testi_Disco t;
  t.assente = QStringLiteral("Inserire il disco nell' unità A");
  return t;
}

// The nine files of one run, with the keys already in the keyed ones.
class Set_Sidi {
 public:
  // Files are numbered from 1 to 9 as in Nome_File_Export and Campo_Chiave; the arrays have ten
  // places so that the number is the index, and place 0 stays unused. Folder and name are joined
  // as they stand, with no separator put between them. The selection is kept by reference and must
  // outlive the set.
  Set_Sidi(platform::Ambiente& ambiente, const Selezione_Sidi& s) : ambiente_(ambiente), s_(s) {
    for (int i = 1; i <= 9; ++i) {
      nativi_[i] = ambiente.percorsi().toNative(s.parametri[Cartella] + Nome_File_Export()[i]);
      file_[i] = std::make_unique<File_Scambio>(ambiente.host(), s.titolo, Testi_Disco_Sidi(), nativi_[i]);
    }
  }

  // One file out of nine is enough to make the caller ask whether to overwrite or append.
  bool qualcunoEsiste() const {
    for (int i = 1; i <= 9; ++i)
      if (QFileInfo::exists(nativi_[i])) return true;
    return false;
  }

  // Appending: every file grows from its copy; the keys of the keyed files are read once. Gives the
  // refusal text when a keyed file was not written by this export with this separator.
  QString accoda() {
    for (int i = 1; i <= 9; ++i) {
      file_[i]->accoda();
      const int campo = Campo_Chiave(i);
      // A file without a key field needs no reading, and one that does not exist yet has no keys
      // to give: both are just appended to.
      if (campo == 0 || !QFileInfo::exists(nativi_[i])) continue;
      Lettore_Righe lettore(nativi_[i], Nome_File_Export()[i]);
      bool prima = true;
      while (lettore.prossima()) {
        const QString& riga = lettore.riga();
        // Only the first line is tested for the separator. Without this test a file written with
        // another one would not split, and its keys could not be recognised.
        if (prima && !riga.contains(s_.br))
          return QStringLiteral("Il file <") + Nome_File_Export()[i] +
                 QStringLiteral(
                     "> è stato scritto con un separatore diverso da quello scelto. Impossibile accodare.");
        prima = false;
        const QStringList parti = riga.split(s_.br);
        if (parti.size() <= campo)
          return QStringLiteral("Il file <") + Nome_File_Export()[i] + QStringLiteral("> alla riga") +
                 shell::Str(static_cast<long long>(lettore.numero())) +
                 QStringLiteral(" non ha il campo chiave: impossibile accodare.");
        // Campo_Chiave counts fields from 1 and the list from 0, hence the - 1; the size test
        // above keeps the index inside the list.
        chiavi_[i].insert(parti.at(campo - 1));
      }
    }
    return QString();
  }

  // Whether a line keyed `chiave` is already in file `i` (Cerca_Campo_Chiave_Su_Riga).
  bool haChiave(int i, const QString& chiave) const { return chiavi_[i].contains(chiave); }

  // The lines wait in a block of the file and go to the disk together (File_Scambio writes a line
  // end inside a line as it stands, so a block is written as its lines would be).
  void scrivi(int i, const QStringList& campi) {
    int sostituiti = 0;
    // The key is taken from the line itself. For the once-only test to work, the field that
    // Campo_Chiave names must hold the same text the writer passes to haChiave; if the two differ,
    // the line is repeated for every good.
    if (const int campo = Campo_Chiave(i); campo > 0) chiavi_[i].insert(campi.value(campo - 1));
    // The line end goes between waiting lines, not after the last: three lines make a block with
    // two line ends inside it.
    if (inAttesa_[i] > 0) blocchi_[i] += QLatin1String("\r\n");
    Riga_Delimitata::accodaPuliti(blocchi_[i], campi, s_.br, sostituiti);
    ++inAttesa_[i];
    // The limit is tested after the line is added, so a block may pass it by part of a line, and a
    // line is never split between two blocks.
    if (blocchi_[i].size() >= Lunghezza_Blocco) scarica(i);
  }

  // Writes the lines still waiting; Sidi_Abbandonato when the person gave up at a disk fault.
  void scaricaTutti() {
    for (int i = 1; i <= 9; ++i) scarica(i);
  }

  // Puts the nine files in place; false when the person gave up.
  bool chiudi() {
    // The files are closed in order. At the first one that fails, all nine are cancelled,
    // including those already closed, so the caller has nothing left to undo.
    for (int i = 1; i <= 9; ++i)
      if (!file_[i]->chiudi()) {
        annulla();
        return false;
      }
    return true;
  }

  void annulla() {
    for (int i = 1; i <= 9; ++i) file_[i]->annulla();
  }

 private:
  // 65536, counted in characters of the QString and not in bytes on the disk.
  static constexpr qsizetype Lunghezza_Blocco = 1 << 16;

  void scarica(int i) {
    if (inAttesa_[i] == 0) return;
    // The block and its count are emptied before the result is looked at, so that even when the
    // exception leaves, no line is still waiting to be written a second time.
    const bool scritto = file_[i]->scrivi(blocchi_[i]);
    blocchi_[i].resize(0);  // the block keeps its room for the next lines
    inAttesa_[i] = 0;
    // Leaves through scrivi or scaricaTutti and the whole run over the goods, up to
    // Esegui_Export_Sidi, which cancels the files.
    if (!scritto) throw Sidi_Abbandonato{};
  }

  platform::Ambiente& ambiente_;
  const Selezione_Sidi& s_;
  std::array<QString, 10> nativi_;
  std::array<std::unique_ptr<File_Scambio>, 10> file_;
  std::array<QSet<QString>, 10> chiavi_;
  std::array<QString, 10> blocchi_;
  std::array<int, 10> inAttesa_{};
};

// The one-row lookups of the run, through the run's memory of the code tables.
class Letture_Sidi {
 public:
  Letture_Sidi(platform::Ambiente& ambiente, const QString& scuola)
      : ambiente_(ambiente),
        db_(ambiente.connessione()),
        memo_(output::memo_letture(ambiente)),
        scuola_(scuola) {}

  struct Articolo {
    QString codice, descrizione, ulteriore, categoria;
  };
  // Many goods share an article: each is looked up once in the run.
  Articolo articolo(const QVariant& id) {
    // A good without an article gets empty fields and asks nothing of the database. An article
    // that is not found is remembered too, as an empty one, so it is not looked up again for the
    // next good.
    if (id.isNull()) return Articolo();
    const QString chiave = id.toString();
    if (const auto trovato = articoli_.constFind(chiave); trovato != articoli_.constEnd()) return *trovato;
    return *articoli_.insert(chiave, leggiArticolo(chiave));
  }

  struct Ubicazione {
    QString tipo, descrizione, riferimento, stanza, piano, luogo;
  };
  Ubicazione ubicazione(const QVariant& id) {
    Ubicazione u;
    const output::Lettura_Codice l = memo_.leggi(
        db_, QStringLiteral("tb_mag_rep"), {QStringLiteral("fs_rep_sc"), QStringLiteral("fi_rep_id")},
        {scuola_, id.toString()},
        {QStringLiteral("fs_rep_tipo"), QStringLiteral("fs_rep_desc"), QStringLiteral("fi_rep_ricti_id"),
         QStringLiteral("fs_rep_stanzan"), QStringLiteral("fs_rep_piano"), QStringLiteral("fs_rep_luogo")},
        true, true);
    // A location that is not found gives empty fields without a message; the location line then
    // puts its own words in their place.
    if (!l.completa()) return u;
    // The numbers are places in the column list asked for above. A Null type or description is
    // told to the person, while the other four columns are taken without a message.
    u.tipo = nonNullo(l, 0, QStringLiteral("Leggi_Id_Rep_Ubicazioni"));
    u.descrizione = nonNullo(l, 1, QStringLiteral("Leggi_Id_Rep_Ubicazioni"));
    u.riferimento = l.testo(2);
    u.stanza = l.testo(3);
    u.piano = l.testo(4);
    u.luogo = l.testo(5);
    return u;
  }

  // Leggi_Id_Scuola_Istituto: "1" type and name, "2" address, "3" municipality, "4" code. A school
  // that does not exist, or a Null of kinds "2" to "4", is told and gives "".
  QString scuola(const QString& codice, int tipo) {
    const output::Lettura_Codice l = memo_.leggi(
        db_, QStringLiteral("tb_usr_user"), {QStringLiteral("fs_user_id")}, {codice},
        {QStringLiteral("fs_user_tipo"), QStringLiteral("fs_user_nome"), QStringLiteral("fs_user_indi"),
         QStringLiteral("fs_user_com_id"), QStringLiteral("fs_user_cod_mec")});
    const QString sub = QStringLiteral("Leggi_Id_Scuola_Istituto");
    if (!l.completa()) {
      mostra(sub, platform::Errore(platform::codici::NessunRecordCorrente));
      return QString();
    }
    if (tipo == 1) return l.testo(0) + QStringLiteral(" - ") + l.testo(1);
    // For kinds 2 to 4 the kind is itself the place of the column in the list above: 2 the
    // address, 3 the municipality, 4 the code. Reordering that list would change what each kind
    // gives.
    return nonNullo(l, tipo, sub);
  }

  struct Fornitore {
    QString codiceFiscale, partitaIva, ragione;
  };
  // Many goods share a supplier: each is looked up once in the run.
  Fornitore fornitore(const QString& id) {
    // The key is the text of the supplier's code as the caller trimmed it. A supplier that is not
    // found is kept as an empty one and not sought again.
    if (const auto trovato = fornitori_.constFind(id); trovato != fornitori_.constEnd()) return *trovato;
    return *fornitori_.insert(id, leggiFornitore(id));
  }

  void mostra(const QString& sub, const platform::Errore& e) { shell::Mostra_Errore_Sub(ambiente_, sub, e); }

 private:
  Fornitore leggiFornitore(const QString& id) {
    Fornitore f;
    const output::Lettura_Codice l = memo_.leggi(
        db_, QStringLiteral("tb_mag_fornit"),
        {QStringLiteral("fs_fornit_tipo"), QStringLiteral("fs_fornit_id")}, {QStringLiteral("C"), id},
        {QStringLiteral("fs_fornit_codfis"), QStringLiteral("fs_fornit_piva"),
         QStringLiteral("fs_fornit_ragsoc")},
        true, true);
    if (!l.completa()) return f;
    f.codiceFiscale = l.testo(0);
    f.partitaIva = l.testo(1);
    f.ragione = l.testo(2);
    return f;
  }

  Articolo leggiArticolo(const QString& id) {
    Articolo a;
    const output::Lettura_Codice l = memo_.leggi(
        db_, QStringLiteral("tb_mag_art"), {QStringLiteral("fs_art_sc"), QStringLiteral("fn_art_id")},
        {scuola_, id},
        {QStringLiteral("fs_art_cod"), QStringLiteral("fs_art_desc"), QStringLiteral("fs_art_ultdesc"),
         QStringLiteral("fs_art_annota"), QStringLiteral("fs_art_cat_id")},
        true, true);
    if (!l.completa()) return a;
    a.codice = l.testo(0);
    a.descrizione = l.testo(1);
    a.ulteriore = l.testo(2);
    // The article's note is joined to the further description: "legno" with the note "scuro" gives
    // "legno -scuro". A Null note leaves the description as it is.
    if (!l.valore(3).isNull()) a.ulteriore += QStringLiteral(" -") + l.testo(3);
    a.categoria = l.testo(4);
    return a;
  }

  QString nonNullo(const output::Lettura_Codice& l, int colonna, const QString& sub) {
    // A Null does not stop the run: the person sees the error under the name in `sub`, and the
    // field is written empty.
    if (l.valore(colonna).isNull()) {
      mostra(sub, platform::Errore(platform::codici::UsoNonValidoNull));
      return QString();
    }
    return l.testo(colonna);
  }

  platform::Ambiente& ambiente_;
  platform::db::Connessione& db_;
  output::Memo_Letture& memo_;
  QString scuola_;
  QHash<QString, Articolo> articoli_;
  QHash<QString, Fornitore> fornitori_;
};

// The columns of tb_mag_inv the run reads, found once in the run's recordset: each good reads them
// by their place.
class Campi_Bene {
 public:
  // The order is that of the names in the constructor, which are paired with it by place. A new
  // column goes into both lists before Quanti, and into the SELECT of esamina.
  enum Campo {
    Sc,
    Quale,
    Num,
    Desc,
    Data,
    Car_Anno,
    Carscar,
    Sc_Sn,
    Rep,
    Art,
    Imp,
    Iva,
    Annota,
    Fornit,
    Caus,
    Cond,
    Quanti
  };

  // The recordset is kept by reference and must outlive this object. The places hold for every
  // row, while value and text read the row the recordset stands on.
  explicit Campi_Bene(const platform::db::Recordset& g) : g_(g) {
    static const char* const nomi[Quanti] = {
        "fs_inv_sc",     "fs_inv_quale",     "fn_inv_num",      "fs_inv_desc",
        "fd_inv_data",   "fs_inv_car_anno",  "fs_inv_carscar",  "fs_inv_sc_sn",
        "fi_inv_rep_id", "fn_inv_art_id",    "fn_inv_imp",      "fn_inv_iva",
        "fs_inv_annota", "fs_inv_fornit_id", "fs_inv_caus_cod", "fs_inv_cond"};
    for (int c = 0; c < Quanti; ++c) nomi_[c] = QString::fromLatin1(nomi[c]);
    for (int i = 0; i < g.fieldCount(); ++i) {
      // Names are compared in lower case, since a driver may give them in another one. If a name
      // came twice, the first column would be kept.
      const QString nome = g.fieldName(i).toLower();
      for (int c = 0; c < Quanti; ++c)
        if (indici_[c] < 0 && nome == nomi_[c]) indici_[c] = i;
    }
  }

  // A column the query lacks is read by its name, which gives the recordset's own error.
  const QVariant& value(Campo c) const { return g_.valueAt(indici_[c], nomi_[c]); }
  QString text(Campo c) const { return platform::text::valueToText(value(c)); }

 private:
  const platform::db::Recordset& g_;
  std::array<QString, Quanti> nomi_;
  // -1 means not found; 0 could not serve, being the place of the first column.
  std::array<int, Quanti> indici_ = [] {
    std::array<int, Quanti> a{};
    a.fill(-1);
    return a;
  }();
};

// The run over the goods (Esamina_Record) and its writers.
class Corsa_Sidi {
 public:
  // The codes are cut out of the list entries: four characters for the school, two for the
  // inventory, the text before the first "-" for the category, the last three for the location.
  // The end of the year of management is year first, "2023" giving "20231231", so that dates
  // turned the same way compare as texts.
  Corsa_Sidi(platform::Ambiente& ambiente, Selezione_Sidi& s, Set_Sidi& set)
      : ambiente_(ambiente),
        s_(s),
        set_(set),
        scuola_(s.voceScuola.left(4)),
        inventario_(s.voceInventario.left(2)),
        letture_(ambiente, scuola_),
        idScuola_(Numero_Testo(scuola_)),
        categoria_(s.voceCategoria.section(QLatin1Char('-'), 0, 0)),
        da_(shell::Valore_Iniziale(s.daN)),
        a_(shell::Valore_Iniziale(s.adN)),
        ubicazione_(shell::Valore_Iniziale(s.voceUbicazione.right(3).trimmed())),
        incremento_(shell::Valore_Iniziale(s.proId)),
        fineGestione_(s.parametri[Anno_di_Gest] + QStringLiteral("1231")) {}

  qint32 esamina() {
    // The heading and the school are written before any good is looked at, so they are there even
    // when the selections leave no good.
    testata();
    sede();
    qint32 beni = 0;
    // Only kind 2 starts from the unload rows; every other kind starts from the load rows, and
    // salta narrows them further.
    const QString segno = s_.tipo == 2 ? QStringLiteral("U") : QStringLiteral("E");
    // Only the columns a good is read for (Campi_Bene).
    QString sql = QStringLiteral(
        "SELECT fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_desc, fd_inv_data, fs_inv_car_anno, "
        "fs_inv_carscar, fs_inv_sc_sn, fi_inv_rep_id, fn_inv_art_id, fn_inv_imp, fn_inv_iva, "
        "fs_inv_annota, fs_inv_fornit_id, fs_inv_caus_cod, fs_inv_cond FROM tb_mag_inv WHERE "
        "fs_inv_carscar = ? AND fs_inv_sc = ?");
    QVariantList valori{segno, scuola_};
    if (!inventario_.isEmpty()) {
      sql += QStringLiteral(" AND fs_inv_quale = ?");
      valori << inventario_;
    }
    const QString ubicazione = s_.voceUbicazione.right(3).trimmed();
    if (!s_.voceUbicazione.isEmpty()) {
      sql += QStringLiteral(" AND fi_inv_rep_id = ?");
      valori << static_cast<qlonglong>(shell::Valore_Iniziale(ubicazione));
    }
    sql += QStringLiteral(" ORDER BY fn_inv_num");
    // Has to come before the loop: for kind 3 salta looks each number up in the set filled here.
    if (s_.tipo == 3) scaricati();
    platform::db::Recordset gen = ambiente_.connessione().query(sql, valori);
    const Campi_Bene g(gen);
    for (; !gen.eof(); gen.moveNext()) {
      // The date of the good, as the files write it: the filter and the item line both use it.
      const QString data = Data_Sidi(g.value(Campi_Bene::Data));
      // The query has already narrowed the rows by sign, school, inventory and location; salta
      // adds the tests on category, numbers, year, state and end of the year of management.
      if (salta(g, data)) continue;
      if (s_.pilota || s_.pannello) {
        const QString voce = g.text(Campi_Bene::Num) + QStringLiteral(" - ") + g.text(Campi_Bene::Desc);
        if (s_.pilota) {
          const int r = ambiente_.host().messageBox(
              QStringLiteral("Vuoi Esportare l'articolo ") + voce + QStringLiteral(" ?"), mb::YesNoCancel,
              QStringLiteral("Export Pilotato"));
          if (r == mb::No) continue;
          // No leaves out this good alone, any other answer but Yes ends the loop. The goods
          // already accepted stay in the blocks and are exported as in a finished run.
          if (r != mb::Yes) break;
        }
        if (s_.pannello) s_.pannello(QStringLiteral(" Articolo in esame: ") + voce);
      }
      // Counted only once the good has passed the filter and the person's answer, as this is the
      // number told at the end.
      ++beni;
      const QString numero = numeroInventario(g);
      const QString condizione = Condizione_Sidi(g.text(Campi_Bene::Cond));
      // The item line comes first and gives back the type, which decides whether a furniture line
      // (1) or a library line (4) follows. Other types have the item line alone.
      const int tipo = bene(g, numero, data);
      if (tipo == 1) mobili(numero, condizione);
      if (tipo == 4) biblioteca(numero, condizione);
    }
    return beni;
  }

 private:
  // The `quanti` places of a line kept from good to good, every one to be given again.
  static QString* postiRiga(QStringList& riga, qsizetype quanti) {
    // At the same size the resize changes nothing, so the values of the previous good are still
    // there: a place left out would carry them into the next line. The pointer holds only while
    // the list is not resized or copied.
    riga.resize(quanti);
    return riga.data();
  }

  // The goods that have an unload row, for "Passati altro Inv.".
  void scaricati() {
    // Numbers start again in each inventory, so the search is held to the school and inventory
    // chosen.
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ? AND "
                       "fs_inv_carscar = 'U'"),
        {scuola_, inventario_});
    for (; !rs.eof(); rs.moveNext()) conScarico_.insert(rs.value(0).toLongLong());
  }

  // The number text of a code, worked out once per code in the run.
  const QString& numeroTesto(const QString& codice) {
    // The result points into `numeri_`, and a later insertion may move it: use it or copy it
    // before asking for another code.
    auto trovato = numeri_.constFind(codice);
    if (trovato == numeri_.constEnd()) trovato = numeri_.insert(codice, Numero_Testo(codice));
    return *trovato;
  }

  // Filtra_Beni: true when the good is left out.
  bool salta(const Campi_Bene& g, const QString& data) {
    // An empty selection sets no limit; each test below applies only when its own choice was made.
    if (!s_.voceScuola.isEmpty() && g.text(Campi_Bene::Sc) != scuola_) return true;
    if (!s_.voceInventario.isEmpty() && g.text(Campi_Bene::Quale) != inventario_) return true;
    // The article is looked up only when a category was chosen. It stays in the memory of
    // Letture_Sidi, so the item line finds it there.
    if (!s_.voceCategoria.isEmpty() && letture_.articolo(g.value(Campi_Bene::Art)).categoria != categoria_)
      return true;
    const qint64 numero = g.value(Campi_Bene::Num).toLongLong();
    // Both limits at 0 mean no range. With 10 and 20, numbers 10 and 20 are kept, 9 and 21 left
    // out; with 0 and 20 everything up to 20 is kept.
    if (da_ + a_ != 0 && (numero < da_ || numero > a_)) return true;
    // "9999" stands for every year. Otherwise the load year counts, and when it is blank or zero
    // the last four characters of the date take its place.
    if (s_.anno != QLatin1String("9999")) {
      const QString caricoAnno = g.text(Campi_Bene::Car_Anno).trimmed();
      const QString anno = caricoAnno.isEmpty() || shell::Valore_Iniziale(caricoAnno) == 0
                               ? data.right(4)
                               : Numero_Testo(caricoAnno);
      if (anno != s_.anno) return true;
    }
    const QString carscar = g.text(Campi_Bene::Carscar);
    const QString scaricato = g.text(Campi_Bene::Sc_Sn);
    switch (s_.tipo) {
      case 0:
        if (carscar != QLatin1String("E")) return true;
        break;
      case 1:
        if (scaricato != QLatin1String("N")) return true;
        break;
      case 2:
        if (carscar != QLatin1String("U")) return true;
        break;
      case 3:
        // Kept are the load rows marked "S" whose number has no unload row in this inventory. Sign
        // and mark are joined to test both at once: "E" and "S" give "ES", while "EN" is left out.
        if (conScarico_.contains(numero) || carscar + scaricato != QLatin1String("ES")) return true;
        break;
      default: break;
    }
    if (!s_.voceUbicazione.isEmpty()) {
      const QVariant& rep = g.value(Campi_Bene::Rep);
      // A good without a location cannot match the one chosen. The codes are compared as numbers,
      // so "007" and "7" are the same location.
      if (rep.isNull() || shell::Valore_Iniziale(rep.toString()) != ubicazione_) return true;
    }
    // Both sides are texts with the year first, so the comparison of texts is one of dates; a good
    // dated on the last day of the year is kept.
    if (s_.escludiBeni && shell::RovesciaData(data) > fineGestione_) return true;
    return false;
  }

  QString numeroInventario(const Campi_Bene& g) const {
    const QVariant& numero = g.value(Campi_Bene::Num);
    // The increment shifts only the number written: 12 with an increment of 1000 goes out as 1012.
    // The filter and the question to the person still use the number in the database.
    if (incremento_ > 0) return platform::text::valueToText(QVariant(numero.toDouble() + incremento_));
    return platform::text::valueToText(numero);
  }

  void testata() {
    QString codice = s_.parametri[Cod_Mec_Sc];
    // When the parameters hold no code, it is read from the record of the user's school, kind 4.
    // The same text is then the key, so appending to a file with this heading adds no second one.
    if (codice.isEmpty()) codice = letture_.scuola(s_.parametri[Cod_Scu_Ut], 4);
    if (set_.haChiave(File_Testata, codice)) return;
    set_.scrivi(File_Testata, {codice, s_.parametri[Anno_di_Gest], s_.parametri[Cod_Fornit],
                               Data_Digitata_Sidi(s_.dataStampa)});
  }

  void sede() {
    if (set_.haChiave(File_Sede, idScuola_)) return;
    QStringList campi{idScuola_};
    // The order of the kinds is the order of the fields after the school's number: type and name,
    // address, municipality, code.
    for (int tipo = 1; tipo <= 4; ++tipo) campi << letture_.scuola(scuola_, tipo);
    set_.scrivi(File_Sede, campi);
  }

  void tipologia(const QVariant& articolo) {
    const QString id = articolo.toString().trimmed();
    // Many goods share an article, and its line goes out with the first of them only.
    if (set_.haChiave(File_Tipologie, id)) return;
    const Letture_Sidi::Articolo a = letture_.articolo(articolo);
    set_.scrivi(File_Tipologie, {id, a.codice, Campo_Con_Car_Speciali(a.descrizione), a.ulteriore});
  }

  void ubicazione(const QVariant& rep) {
    const QString& id = numeroTesto(rep.toString());
    // This test also spares the lookup: Letture_Sidi::ubicazione, unlike the article's, keeps no
    // hash of its own.
    if (set_.haChiave(File_Ubicazioni, id)) return;
    const Letture_Sidi::Ubicazione u = letture_.ubicazione(rep);
    set_.scrivi(
        File_Ubicazioni,
        {idScuola_, id, Tipo_Ubicazione_Sidi(u.tipo),
         u.descrizione.isEmpty() ? QStringLiteral("Mancante") : Campo_Con_Car_Speciali(u.descrizione),
         QStringLiteral("N"), u.luogo, u.riferimento.isEmpty() ? QStringLiteral("9999") : u.riferimento,
         u.stanza, u.piano, QString()});
  }

  // The value of fields 25 and 32; empty, after the field's message, when it is not a number. `nota`:
  // the description may hold a note of the good's origin.
  QString valore(const Campi_Bene& g, const QVariant& desc, bool nota) {
    const QVariant& imp = g.value(Campi_Bene::Imp);
    const QVariant& iva = g.value(Campi_Bene::Iva);
    QString testo;
    // Three sources, in this order: the value in the note of origin, the amount with its tax, the
    // amount alone. An amount of 100 with a rate of 22 gives 100 + 100 * 22 / 100 = 122.
    if (const auto origine = nota ? Valore_Nota_Origine(desc.toString()) : std::nullopt) {
      testo = *origine;
    } else if (!iva.isNull() && iva.toDouble() != 0 && !imp.isNull()) {
      const double lordo = imp.toDouble() + imp.toDouble() * iva.toDouble() / 100;
      testo = Importo_Sidi(lordo);
      // An amount already rounded and written reads back as itself: well within 15 digits it
      // needs no second reading.
      if (std::isfinite(lordo) && std::fabs(lordo) < 1e12) return testo;
    } else {
      testo = platform::text::valueToText(imp);
    }
    // The note's value, the plain amount and a gross amount too large for the shortcut above are
    // read as a number and written again, so that they all leave in the form of Importo_Sidi.
    const auto numero = Numero_Italiano(testo);
    // Text that does not read as a number costs the good its value, not its line: the person is
    // told and the run goes on.
    if (!numero) {
      const platform::Errore e(platform::codici::TipoNonCorrispondente);
      ambiente_.host().messageBox(
          QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(25) +
              QStringLiteral(" della Sub Export_ArtBenInvent.L'elaboraz.ne riprende dal "
                             "campo successivo:") +
              shell::ACapo + QString::number(e.numero()) + QLatin1Char('-') + e.descrizione(),
          mb::Critical);
      return QString();
    }
    return Importo_Sidi(*numero);
  }

  // Export_ArtBenInvent: the item line, with the article-type and location lines before it.
  int bene(const Campi_Bene& g, const QString& numero, const QString& data) {
    const QVariant& articolo = g.value(Campi_Bene::Art);
    const Letture_Sidi::Articolo a = letture_.articolo(articolo);
    // The type is worked out from the article's category. It is the first field of the line and
    // what esamina chooses the further line by.
    const int tipo = Tipo_Bene(a.categoria);
    const QVariant& desc = g.value(Campi_Bene::Desc);
    const QString descTesto = desc.toString();
    // Without a colon the description holds no note of the good's origin.
    const bool nota = !desc.isNull() && descTesto.contains(QLatin1Char(':'));
    // The line's 39 values go into the places of the list the run keeps for it: the list is made
    // once, not value by value for every good.
    QString* c = postiRiga(beni_, 39);
    *c++ = QString::number(tipo);
    *c++ = numero;
    *c++ = Codice_Categoria_Tipo(a.categoria);
    *c++ = Codice_Categoria_Voce(a.categoria);
    *c++ = s_.parametri[Anno_di_Gest];
    // Goes to another file and does not touch `beni_`, so the pointer `c` stays good across the
    // call; the same holds for ubicazione below.
    if (!articolo.isNull()) tipologia(articolo);
    *c++ = articolo.isNull() ? QString() : numeroTesto(articolo.toString());
    *c++ = a.codice;
    *c++ = Campo_Con_Car_Speciali(a.descrizione.trimmed());
    QString descrizione;
    // The good's own description comes first, then the article's further description, then the
    // word "Mancante", so that the field is not left empty for want of a text.
    if (desc.isNull() || descTesto.isEmpty())
      descrizione = a.ulteriore.isEmpty() ? QStringLiteral("Mancante") : a.ulteriore;
    else
      descrizione = descTesto.trimmed();
    *c++ = Campo_Con_Car_Speciali(descrizione);
    *c++ = QString();
    *c++ = g.text(Campi_Bene::Annota).trimmed();
    *c++ = QStringLiteral("S");
    *c++ = QStringLiteral("1");
    *c++ = QStringLiteral("1");
    const QString idFornitore = g.text(Campi_Bene::Fornit).trimmed();
    Letture_Sidi::Fornitore f;
    // Without a supplier's code `f` stays empty, and so do the two fields drawn from it: here the
    // tax code, or the VAT number when that is missing, and the supplier's name at the end of the
    // line.
    if (!idFornitore.isEmpty()) f = letture_.fornitore(idFornitore);
    *c++ = f.codiceFiscale.isEmpty() ? f.partitaIva : f.codiceFiscale;
    for (int k = 0; k < 3; ++k) *c++ = QString();
    *c++ = idScuola_;
    const QVariant& rep = g.value(Campi_Bene::Rep);
    // Only a good with a location writes the location line and fills this field; otherwise the
    // place is still given, as empty, to keep the later fields in theirs.
    if (!rep.isNull() && !rep.toString().isEmpty()) {
      ubicazione(rep);
      *c++ = platform::text::valueToText(rep);
    } else {
      *c++ = QString();
    }
    *c++ = Causale_Sidi(g.text(Campi_Bene::Caus));
    *c++ = data;
    *c++ = QString();
    *c++ = QString();
    // Worked out once for fields 25 and 32, so a value that cannot be read is told once per good
    // and leaves both empty.
    const QString v = valore(g, desc, nota);
    *c++ = v;
    for (int k = 0; k < 4; ++k) *c++ = QString();
    *c++ = QStringLiteral("S");
    *c++ = QStringLiteral("N");
    *c++ = v;
    *c++ = QStringLiteral("N");
    *c++ = numero;
    // The date in the note of origin goes before the good's own, which is used when there is no
    // note or no date in it. Two fields from the end, "N" marks a good with a note of origin and
    // "S" one without.
    const auto dataOrigine = nota ? Data_Nota_Origine(descTesto) : std::nullopt;
    *c++ = dataOrigine ? *dataOrigine : data;
    *c++ = QString();
    *c++ = QString();
    *c++ = nota && Ha_Nota_Origine(descTesto) ? QStringLiteral("N") : QStringLiteral("S");
    *c++ = Campo_Con_Car_Speciali(f.ragione.trimmed());
    // The pointer must have come exactly to the end: one value more or less would shift the fields
    // after it. constData is used because data() might detach the list and give another address.
    Q_ASSERT(c == beni_.constData() + beni_.size());
    set_.scrivi(File_Beni, beni_);
    return tipo;
  }

  void mobili(const QString& numero, const QString& condizione) {
    QString* c = postiRiga(mobili_, 5);
    *c++ = numero;
    *c++ = condizione;
    *c++ = QString();
    *c++ = QStringLiteral("N");
    *c = QStringLiteral("1");
    set_.scrivi(File_Mobili, mobili_);
  }

  void biblioteca(const QString& numero, const QString& condizione) {
    QStringList c{numero, condizione, QStringLiteral("1"), QStringLiteral("N")};
    // Fields 5 to 10 are empty, so that "4" falls in the eleventh and last place.
    for (int i = 5; i <= 10; ++i) c << QString();
    c << QStringLiteral("4");
    set_.scrivi(File_Biblioteca, c);
  }

  platform::Ambiente& ambiente_;
  Selezione_Sidi& s_;
  Set_Sidi& set_;
  QString scuola_;
  QString inventario_;
  Letture_Sidi letture_;
  QString idScuola_;
  // The selections, as every good is compared with them.
  QString categoria_;
  double da_, a_;
  double ubicazione_;
  double incremento_;
  QString fineGestione_;
  QSet<qint64> conScarico_;
  QHash<QString, QString> numeri_;
  // The lists of the item line and of the furniture line, kept from good to good.
  QStringList beni_;
  QStringList mobili_;
};

}  // namespace

QString Testo_Fine_Export_Sidi(qint32 beni, const QString& cartella) {
  // With no goods the files are still put in place, holding the heading and the school; only the
  // message differs.
  if (beni == 0)
    return QStringLiteral("Operazione Terminata. Le selezioni impostate non hanno generato scritture");
  return QStringLiteral("Operazione Terminata con Successo. Sono stati esportati n.") + shell::Str(beni) +
         QStringLiteral(" Numeri di inventario") + shell::ACapo +
         QStringLiteral("I file generati nella cartella <") + cartella +
         QStringLiteral("> vanno compressi su un unico file <Es.Inventario.zip>") + shell::ACapo +
         QStringLiteral("Il file cosi ottenuto va importato da SIDI Inventario.");
}

Esito_Sidi Esegui_Export_Sidi(platform::Ambiente& ambiente, Selezione_Sidi& s) {
  platform::Host& host = ambiente.host();
  Esito_Sidi esito;
  if (s.pannello) s.pannello(QString());
  // A limit left blank counts as 0. Equal limits pass, 5 and 5 asking for number 5 alone, while 5
  // with a blank end is refused, 5 being greater than 0.
  const double da = shell::Valore_Iniziale(s.daN), a = shell::Valore_Iniziale(s.adN);
  if (da > a) {
    host.messageBox(QStringLiteral("Il numero finale deve essere maggiore del numero iniziale"),
                    mb::Information, s.titolo);
    esito.fuoco = Fuoco_Sidi::Da_N;
    return esito;
  }
  // A range of numbers overrides the year: "9999" turns off the year test in salta. The change is
  // made in the caller's selection and stays there after the run.
  if (da + a > 0) s.anno = QStringLiteral("9999");
  const QString scuola = s.voceScuola.left(4), inventario = s.voceInventario.left(2);
  if (host.messageBox(QStringLiteral("La Funzione Esporta l'inventario scelto su file ASCII.") +
                          shell::ACapo + shell::ACapo + QStringLiteral("Prosegui ?"),
                      mb::YesNo, QStringLiteral("Importazione Inventario")) != mb::Yes) {
    esito.fuoco = Fuoco_Sidi::Scuola_Sel;
    return esito;
  }
  // School and inventory are both required, although the filter treats an empty choice as no
  // limit; `fuoco` tells the caller which control to go back to.
  if (scuola.isEmpty() || inventario.isEmpty()) {
    host.messageBox(QStringLiteral("E' necessario indicare la Scuola e l'Inventario di  di Origine"),
                    mb::Information, s.titolo);
    esito.fuoco = Fuoco_Sidi::Scuola_Sel;
    return esito;
  }

  platform::WorkScope lavoro(host, s.titolo);
  output::Memo_Letture::Corsa corsa(ambiente);
  // Made only after the checks and the first question, so a refused run prepares no files. It must
  // live longer than Corsa_Sidi, which keeps a reference to it.
  Set_Sidi set(ambiente, s);
  if (set.qualcunoEsiste()) {
    const QString& cartella = s.parametri[Cartella];
    const int r = host.messageBox(
        QStringLiteral("Alcuni file nella cartella <") + shell::Percorso_Nativo(ambiente, cartella) +
            QStringLiteral("> già esistono.Confermare con:") +
            QStringLiteral("\r\n<SI> Se si vuole Sovrascrivere i files") +
            QStringLiteral("\r\n<NO> Se si vuole Accodare le nuove informazioni ai files esistenti") +
            QStringLiteral("\r\n<Annulla> Se si vuole Abbandonare il lavoro"),
        mb::YesNoCancel, QStringLiteral("Esportazione Inventario"));
    // Any answer other than Yes or No gives up, before the files have been opened for appending or
    // a line written.
    if (r != mb::Yes && r != mb::No) {
      esito.fuoco = Fuoco_Sidi::CmdOk;
      return esito;
    }
    // Only No reads the old files. With Yes the set starts without keys, so every heading, article
    // and location is written anew.
    if (r == mb::No) {
      const QString rifiuto = set.accoda();
      if (!rifiuto.isEmpty()) {
        host.messageBox(rifiuto, mb::Exclamation, s.titolo);
        esito.fuoco = Fuoco_Sidi::CmdOk;
        return esito;
      }
    }
  }
  try {
    Corsa_Sidi run(ambiente, s, set);
    esito.beni = run.esamina();
    // Most lines may still be waiting in blocks below the limit; without this call they would be
    // missing from the files. It stays inside the try because a disk fault can be met here too.
    set.scaricaTutti();
  } catch (const Sidi_Abbandonato&) {
    set.annulla();
    // `eseguito` is not set, which is how the caller tells a run given up from a finished one;
    // `beni` may already hold the count.
    return esito;
  } catch (...) {
    set.annulla();
    throw;
  }
  // chiudi has already cancelled the set when it gives false.
  if (!set.chiudi()) return esito;
  esito.eseguito = true;
  if (s.pannello) s.pannello(QString());
  // Told only after the files are in place, since the text sends the person to the folder to
  // compress them.
  host.messageBox(Testo_Fine_Export_Sidi(esito.beni, shell::Percorso_Nativo(ambiente, s.parametri[Cartella])),
                  mb::Information, s.titolo);
  return esito;
}

}  // namespace exchange::inventory
