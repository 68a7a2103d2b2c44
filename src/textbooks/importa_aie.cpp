#include "textbooks/importa_aie.h"

#include "inventory/contatore_magazzino.h"
#include "platform/db/connessione.h"
#include "platform/db/insert_rows.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace textbooks {

namespace {

// A numbering that the counter helper gave up on: another workstation keeps taking the numbers.
struct Numerazione_Contesa {};

// The person stopped the writing: what the run wrote is undone on the way out.
struct Scrittura_Fermata {};

// Asks the caller, every hundred lines, whether the writing goes on.
class Fermata_Scrittura {
 public:
  explicit Fermata_Scrittura(const std::function<bool(qsizetype, qsizetype)>& avanzamento)
      : avanzamento_(avanzamento) {}
  // True when the person asked to stop; called before each line.
  bool operator()(qsizetype tutte) {
    const qsizetype fatte = fatte_++;
    return avanzamento_ && fatte % 100 == 0 && !avanzamento_(fatte, tutte);
  }
  void daCapo() { fatte_ = 0; }

 private:
  const std::function<bool(qsizetype, qsizetype)>& avanzamento_;
  qsizetype fatte_ = 0;
};

std::optional<QVariant> primoValoreAie(platform::db::Connessione& c, const QString& sql,
                                       const QVariantList& v) {
  platform::db::Recordset rs = c.query(sql, v);
  if (rs.eof()) return std::nullopt;
  return rs.value(0);
}

double numeroDelPrezzo(const QString& prezzo) {
  return prezzo.isEmpty() ? 0 : prezzo.toDouble();
}

// A text column takes "" for an empty slot, never Null.
QString nonNullo(const QString& testo) {
  return testo.isNull() ? QStringLiteral("") : testo;
}

bool iniziaConS(const QString& testo) {
  return testo.startsWith(QLatin1Char('S'));
}

// The counter row of a school that had none, at the number just used.
void creaContatore(platform::db::Connessione& c, const QString& scuola, const QString& nome, int numero) {
  c.execute(
      QStringLiteral("INSERT INTO tb_mag_seq (fs_seq_sc, fs_seq_id, fs_seq_next, fs_seq_user, fs_seq_desc) "
                     "VALUES (?, ?, ?, ?, ?)"),
      {scuola, nome, numero, QStringLiteral("Administrator"), QStringLiteral("Da Cardolite")});
}

// Takes a number of counter `nome`, creating the counter row when the school has none.
int prendiNumero(platform::db::Connessione& c, const QString& scuola, const QString& nome,
                 const std::function<bool(int)>& inserisci, const std::function<int()>& massimo) {
  inventory::Numero_Magazzino preso;
  try {
    preso = inventory::Prendi_Numero_Magazzino(c, scuola, nome, inserisci, massimo);
  } catch (const platform::Errore& e) {
    if (e.numero() == platform::codici::VincoloViolato) throw Numerazione_Contesa{};
    throw;
  }
  if (preso.contatoreMancante) creaContatore(c, scuola, nome, preso.numero);
  return preso.numero;
}

// The texts a column of the database holds, so that a search that cannot find anything is not run:
// without an index on the column every search reads the whole table, and an import of a few thousand
// new books read it once a line. The database's own comparison (its case rules, its trailing blanks,
// its accents) still decides every search that might find a row; this only tells which ones cannot.
// A text is compared by its letters without accents, in capitals, without trailing blanks; a text
// that has other than ASCII characters even so (or one of the column's) can never be told apart, and
// then every search is run.
class Testi_Presenti_Aie {
 public:
  Testi_Presenti_Aie() = default;
  Testi_Presenti_Aie(platform::db::Connessione& c, const QString& sql, const QVariantList& v) {
    for (platform::db::Recordset rs = c.query(sql, v); !rs.eof(); rs.moveNext())
      if (!rs.value(0).isNull()) aggiungi(rs.value(0).toString());
  }

  // False only when the column surely holds no text equal to `testo`.
  bool forse(const QString& testo) const {
    if (incerti_) return true;
    const std::optional<QString> chiave = chiaveTestoAie(testo);
    return !chiave || chiavi_.contains(*chiave);
  }

  void aggiungi(const QString& testo) {
    const std::optional<QString> chiave = chiaveTestoAie(testo);
    if (chiave)
      chiavi_.insert(*chiave);
    else
      incerti_ = true;
  }

 private:
  static std::optional<QString> chiaveTestoAie(const QString& testo) {
    // Plain ASCII, as the file's texts mostly are, has no accents to take off.
    qsizetype fine = testo.size();
    while (fine > 0 && testo.at(fine - 1) == QLatin1Char(' ')) --fine;
    bool ascii = true;
    bool maiuscolo = true;
    for (qsizetype k = 0; k < fine; ++k) {
      const char16_t ch = testo.at(k).unicode();
      ascii = ascii && ch < 0x80;
      maiuscolo = maiuscolo && !(ch >= u'a' && ch <= u'z');
    }
    if (ascii) {
      if (maiuscolo) return testo.left(fine);
      QString chiave = testo.left(fine);
      for (QChar& ch : chiave)
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ch = QChar(ch.unicode() - 0x20);
      return chiave;
    }
    QString chiave;
    for (const QChar ch : testo.normalized(QString::NormalizationForm_D)) {
      if (ch.category() == QChar::Mark_NonSpacing) continue;
      if (ch.unicode() > 0x7F) return std::nullopt;
      chiave += ch.toUpper();
    }
    while (chiave.endsWith(QLatin1Char(' '))) chiave.chop(1);
    return chiave;
  }

  QSet<QString> chiavi_;
  bool incerti_ = false;
};

// What the database holds already of the three tables searched by text.
struct Archivi_Presenti_Aie {
  Testi_Presenti_Aie Autori;
  Testi_Presenti_Aie Editori;
  Testi_Presenti_Aie Libri;
};

// An adoption as the texts above compare it: the book's id, then the class (whose trailing blanks
// the comparison passes over).
QString chiaveAdozioneAie(qint64 libro, const QString& classe) {
  return QString::number(libro) + QLatin1Char('\t') + classe;
}

// The adoptions of the school's year that the database holds already.
Testi_Presenti_Aie adozioniPresentiAie(platform::db::Connessione& c, const QString& scuola,
                                       const QString& anno) {
  Testi_Presenti_Aie presenti;
  for (platform::db::Recordset rs =
           c.query(QStringLiteral("SELECT fn_lts_pub_id, fs_lts_classe_id FROM tb_lts_lts "
                                  "WHERE fs_lts_sc = ? AND fs_lts_anno = ?"),
                   {scuola, anno});
       !rs.eof(); rs.moveNext())
    if (!rs.value(0).isNull() && !rs.value(1).isNull())
      presenti.aggiungi(chiaveAdozioneAie(rs.value(0).toLongLong(), rs.value(1).toString()));
  return presenti;
}

int massimoDi(platform::db::Connessione& c, const QString& sql, const QVariantList& v) {
  const auto m = primoValoreAie(c, sql, v);
  return m && !m->isNull() ? m->toInt() : 0;
}

QString autore(platform::db::Connessione& c, Testi_Presenti_Aie& presenti, const QString& testo) {
  const QString cognome = testo.left(30);
  if (presenti.forse(nonNullo(cognome)))
    if (const auto id = primoValoreAie(
            c, QStringLiteral("SELECT fn_aut_id FROM tb_bib_aut WHERE fs_aut_cogn = ? ORDER BY fn_aut_id"),
            {nonNullo(cognome)}))
      return QString::number(id->toLongLong());
  const auto inserisci = [&](int k) {
    if (primoValoreAie(c, QStringLiteral("SELECT 1 FROM tb_bib_aut WHERE fn_aut_id = ?"), {k})) return false;
    c.execute(
        QStringLiteral("INSERT INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn, fs_aut_nome, fs_aut_note, "
                       "fs_aut_f_aut, fs_aut_f_trad, fs_aut_f_intr, fs_aut_f_coll, fs_aut_f_inter, "
                       "fs_aut_nasc_luogo, fs_aut_morte_luogo) VALUES (?, ?, ?, ?, '', 'S', 'N', 'N', 'N', "
                       "'N', '', '')"),
        {Scuola_Condivisa, k, nonNullo(cognome), nonNullo(testo.mid(30))});
    presenti.aggiungi(nonNullo(cognome));
    return true;
  };
  const auto massimo = [&] {
    return massimoDi(c, QStringLiteral("SELECT MAX(fn_aut_id) FROM tb_bib_aut"), {});
  };
  return QString::number(prendiNumero(c, Scuola_Condivisa, Contatore_Autori, inserisci, massimo));
}

QString editore(platform::db::Connessione& c, Testi_Presenti_Aie& presenti, const QString& testo) {
  const QString nome = testo.left(50);
  if (presenti.forse(nonNullo(nome)))
    if (const auto id = primoValoreAie(
            c,
            QStringLiteral("SELECT fi_edit_id FROM tb_bib_edit WHERE fs_edit_denom = ? ORDER BY fi_edit_id"),
            {nonNullo(nome)}))
      return QString::number(id->toLongLong());
  const auto inserisci = [&](int k) {
    if (primoValoreAie(c, QStringLiteral("SELECT 1 FROM tb_bib_edit WHERE fi_edit_id = ?"), {k}))
      return false;
    c.execute(QStringLiteral(
                  "INSERT INTO tb_bib_edit (fs_edit_sc, fi_edit_id, fs_edit_denom, fs_edit_cod, "
                  "fs_edit_codaie, fs_edit_citta_id, fs_edit_indir, fs_edit_cap, fs_edit_tel) VALUES (?, ?, "
                  "?, '', '', '', '', '', '')"),
              {Scuola_Condivisa, k, nonNullo(nome)});
    presenti.aggiungi(nonNullo(nome));
    return true;
  };
  const auto massimo = [&] {
    return massimoDi(c, QStringLiteral("SELECT MAX(fi_edit_id) FROM tb_bib_edit"), {});
  };
  return QString::number(prendiNumero(c, Scuola_Condivisa, Contatore_Editori, inserisci, massimo));
}

QString libro(platform::db::Connessione& c, Testi_Presenti_Aie& presenti, const QString& scuola,
              const Riga_AIE& r) {
  if (presenti.forse(r.Slot[6]))
    if (const auto id = primoValoreAie(
            c,
            QStringLiteral(
                "SELECT fn_pub_id FROM tb_bib_pub WHERE fs_pub_sc = ? AND fs_pub_cod = ? ORDER BY fn_pub_id"),
            {scuola, r.Slot[6]}))
      return QString::number(id->toLongLong());
  const auto inserisci = [&](int k) {
    if (primoValoreAie(c, QStringLiteral("SELECT 1 FROM tb_bib_pub WHERE fs_pub_sc = ? AND fn_pub_id = ?"),
                       {scuola, k}))
      return false;
    c.execute(
        QStringLiteral(
            "INSERT INTO tb_bib_pub (fs_pub_sc, fn_pub_id, fs_pub_tipo, fs_pub_tit, fs_pub_sottotit, "
            "fs_pub_titp, "
            "fs_pub_volume, fs_pub_volumi, fi_pub_edit_id, fs_pub_all_sn, fs_pub_cod, fs_pub_codisbn, "
            "fs_pub_serie, fs_pub_dew_id, fs_pub_F_1, fs_pub_F_2, fs_pub_F_3, fs_pub_F_4, fs_pub_F_5, "
            "fs_pub_F_6, fs_pub_F_7, fs_pub_F_8, fs_pub_F_9, fs_pub_F_10, fs_pub_F_lts, fs_pub_lts_mat_id, "
            "fn_pub_lts_imp, fs_pub_codaie) VALUES (?, ?, 'L', ?, '', '', ?, ?, ?, 'N', ?, ?, '', '', 'N', "
            "'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', ?, ?, ?)"),
        {scuola, k, nonNullo(r.Slot[8]), nonNullo(r.Slot[9]), nonNullo(r.Slot[9]), r.Slot[10].toLongLong(),
         r.Slot[6], r.Slot[6], nonNullo(r.Slot[5]), numeroDelPrezzo(r.Slot[11]), r.Slot[6]});
    c.execute(QStringLiteral(
                  "INSERT INTO tb_bib_pubdt0 (fs_pubdt0_sc, fs_pubdt0_Tipo, fn_pubdt0_id, fi_pubdt0_riga, "
                  "fn_pubdt0_aut_id, fs_pubdt0_autprinc) VALUES (?, 'L', ?, 1, ?, 'S')"),
              {scuola, k, r.Slot[7].toLongLong()});
    presenti.aggiungi(r.Slot[6]);
    return true;
  };
  const auto massimo = [&] {
    return massimoDi(c, QStringLiteral("SELECT MAX(fn_pub_id) FROM tb_bib_pub WHERE fs_pub_sc = ?"),
                     {scuola});
  };
  return QString::number(prendiNumero(c, scuola, Contatore_Libri, inserisci, massimo));
}

// Writes the lines one statement at a time, numbering through the counter helper.
Esito_Scrittura scriviRigaPerRiga(platform::db::Connessione& c, const QString& scuola, const QString& anno,
                                  const QList<Riga_AIE>& righe, Fermata_Scrittura& fermata) {
  Esito_Scrittura esito;
  int rigaCorrente = 0;
  QHash<QString, QString> autori;
  QHash<QString, QString> editori;
  QHash<QString, QString> libri;
  try {
    platform::db::TransactionScope importazione(c);
    Archivi_Presenti_Aie presenti{
        Testi_Presenti_Aie(c, QStringLiteral("SELECT fs_aut_cogn FROM tb_bib_aut"), {}),
        Testi_Presenti_Aie(c, QStringLiteral("SELECT fs_edit_denom FROM tb_bib_edit"), {}),
        Testi_Presenti_Aie(c, QStringLiteral("SELECT fs_pub_cod FROM tb_bib_pub WHERE fs_pub_sc = ?"),
                           {scuola})};
    Testi_Presenti_Aie adozioni = adozioniPresentiAie(c, scuola, anno);
    for (Riga_AIE r : righe) {
      rigaCorrente = r.Numero;
      // What this import found or made once serves its later lines: it is all in its transaction.
      const auto giaNoto = [](QHash<QString, QString>& noti, const QString& chiave, const auto& cerca) {
        const auto trovato = noti.constFind(chiave);
        if (trovato != noti.constEnd()) return *trovato;
        const QString id = cerca();
        noti.insert(chiave, id);
        return id;
      };
      if (fermata(righe.size())) throw Scrittura_Fermata{};
      const QString testoAutore = r.Slot[7];
      r.Slot.Imposta(
          7, giaNoto(autori, testoAutore.left(30), [&] { return autore(c, presenti.Autori, testoAutore); }));
      const QString testoEditore = r.Slot[10];
      r.Slot.Imposta(10, giaNoto(editori, testoEditore.left(50),
                                 [&] { return editore(c, presenti.Editori, testoEditore); }));
      r.Slot.Imposta(1, giaNoto(libri, r.Slot[6], [&] { return libro(c, presenti.Libri, scuola, r); }));
      const QString adozione = chiaveAdozioneAie(r.Slot[1].toLongLong(), r.Slot[2]);
      if (adozioni.forse(adozione) &&
          primoValoreAie(
              c,
              QStringLiteral("SELECT 1 FROM tb_lts_lts WHERE fs_lts_sc = ? AND fs_lts_anno = ? AND "
                             "fs_lts_classe_id = ? AND fn_lts_pub_id = ?"),
              {scuola, anno, r.Slot[2], r.Slot[1].toLongLong()})) {
        esito.Doppie << r.Slot[2];
        continue;
      }
      c.execute(QStringLiteral(
                    "INSERT INTO tb_lts_lts (fs_lts_sc, fs_lts_anno, fn_lts_pub_id, fs_lts_classe_id, "
                    "fs_lts_f_opt, fs_lts_f_uso, fs_lts_f_poss, fs_lts_mat_id, fn_lts_imp) VALUES (?, ?, ?, "
                    "?, ?, ?, ?, ?, ?)"),
                {scuola, anno, r.Slot[1].toLongLong(), r.Slot[2], nonNullo(r.Slot[14].left(1)),
                 iniziaConS(r.Slot[12]) ? QStringLiteral("N") : QStringLiteral("S"),
                 iniziaConS(r.Slot[13]) ? QStringLiteral("N") : QStringLiteral("S"), nonNullo(r.Slot[5]),
                 numeroDelPrezzo(r.Slot[11])});
      adozioni.aggiungi(adozione);
      ++esito.Adozioni;
    }
    rigaCorrente = righe.isEmpty() ? 0 : righe.last().Numero;
    importazione.commit();
  } catch (const Numerazione_Contesa&) {
    throw Errore_Importazione(rigaCorrente, platform::codici::VincoloViolato, QString(), true);
  } catch (const platform::Errore& e) {
    throw Errore_Importazione(rigaCorrente, e.numero(), e.descrizione(), false);
  } catch (const std::exception& e) {
    throw Errore_Importazione(rigaCorrente, 51, QString::fromUtf8(e.what()), false);
  }
  return esito;
}

// The blocks cannot give what the statements one by one would: the run is made again that way.
struct Blocco_Interrotto {};

// The numbers in use in an integer column, as the taken checks of the counters compare them; a text
// in it is left to the database's own comparison, statement by statement.
QSet<qint64> numeriInUso(platform::db::Connessione& c, const QString& sql, const QVariantList& v) {
  QSet<qint64> numeri;
  for (platform::db::Recordset rs = c.query(sql, v); !rs.eof(); rs.moveNext()) {
    const QVariant n = rs.value(0);
    if (n.isNull()) continue;
    switch (n.typeId()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong: numeri.insert(n.toLongLong()); break;
      case QMetaType::Double: {
        const double d = n.toDouble();
        if (d == std::floor(d) && std::abs(d) < 9e15) numeri.insert(qint64(d));
        break;
      }
      default: throw Blocco_Interrotto{};
    }
  }
  return numeri;
}

// A table of the run's rows kept back: the values every row of the run shares, bound once a
// statement, and the values of each row one after the other (no list of its own to make for each).
struct Tabella_Aie {
  Tabella_Aie(const char* nome, QStringList fisse, QVariantList valoriFissi, QStringList colonne)
      : Nome(QString::fromLatin1(nome)),
        Fisse(std::move(fisse)),
        ValoriFissi(std::move(valoriFissi)),
        Colonne(std::move(colonne)) {}

  template <typename... Valori>
  void aggiungi(const Valori&... valori) {
    static_assert(sizeof...(valori) > 0);
    (Valori_.emplaceBack(valori), ...);
  }

  void scrivi(platform::db::Connessione& c) {
    if (Valori_.isEmpty()) return;
    platform::db::insertRowsOneAfterAnother(c, Nome, Fisse, ValoriFissi, Colonne, Valori_);
    Valori_.clear();
  }

  QString Nome;
  QStringList Fisse;
  QVariantList ValoriFissi;
  QStringList Colonne;
  QVariantList Valori_;
};

QStringList colonneDi(std::initializer_list<const char*> nomi) {
  QStringList colonne;
  colonne.reserve(qsizetype(nomi.size()));
  for (const char* nome : nomi) colonne << QString::fromLatin1(nome);
  return colonne;
}

// The rows of a run kept back and written a block at a time, with the numbers of the three counters
// taken as a run: on SQLite, once the import's transaction has read, nobody else writes until it
// ends, so the numbers in use read at its start stay true. Written before every search of the tables
// (so that a search finds what the run made) and at the end. The columns that every row of a table
// fills alike (the school, the flags, the empty texts) are bound once a statement.
class Blocchi_Aie {
 public:
  Blocchi_Aie(platform::db::Connessione& c, const QString& scuola, const QString& anno)
      : c_(c),
        Autori(c, Scuola_Condivisa, Contatore_Autori,
               numeriInUso(c, QStringLiteral("SELECT fn_aut_id FROM tb_bib_aut"), {})),
        Editori(c, Scuola_Condivisa, Contatore_Editori,
                numeriInUso(c, QStringLiteral("SELECT fi_edit_id FROM tb_bib_edit"), {})),
        Libri(
            c, scuola, Contatore_Libri,
            numeriInUso(c, QStringLiteral("SELECT fn_pub_id FROM tb_bib_pub WHERE fs_pub_sc = ?"), {scuola})),
        RigheAutori("tb_bib_aut",
                    colonneDi({"fs_aut_sc", "fs_aut_note", "fs_aut_f_aut", "fs_aut_f_trad", "fs_aut_f_intr",
                               "fs_aut_f_coll", "fs_aut_f_inter", "fs_aut_nasc_luogo", "fs_aut_morte_luogo"}),
                    {Scuola_Condivisa, vuoto(), si(), no(), no(), no(), no(), vuoto(), vuoto()},
                    colonneDi({"fn_aut_id", "fs_aut_cogn", "fs_aut_nome"})),
        RigheEditori("tb_bib_edit",
                     colonneDi({"fs_edit_sc", "fs_edit_cod", "fs_edit_codaie", "fs_edit_citta_id",
                                "fs_edit_indir", "fs_edit_cap", "fs_edit_tel"}),
                     {Scuola_Condivisa, vuoto(), vuoto(), vuoto(), vuoto(), vuoto(), vuoto()},
                     colonneDi({"fi_edit_id", "fs_edit_denom"})),
        RigheLibri("tb_bib_pub",
                   colonneDi({"fs_pub_sc", "fs_pub_tipo", "fs_pub_sottotit", "fs_pub_titp", "fs_pub_all_sn",
                              "fs_pub_serie", "fs_pub_dew_id", "fs_pub_F_1", "fs_pub_F_2", "fs_pub_F_3",
                              "fs_pub_F_4", "fs_pub_F_5", "fs_pub_F_6", "fs_pub_F_7", "fs_pub_F_8",
                              "fs_pub_F_9", "fs_pub_F_10", "fs_pub_F_lts"}),
                   {scuola, QStringLiteral("L"), vuoto(), vuoto(), no(), vuoto(), vuoto(), no(), no(), no(),
                    no(), no(), no(), no(), no(), no(), no(), si()},
                   colonneDi({"fn_pub_id", "fs_pub_tit", "fs_pub_volume", "fs_pub_volumi", "fi_pub_edit_id",
                              "fs_pub_cod", "fs_pub_codisbn", "fs_pub_lts_mat_id", "fn_pub_lts_imp",
                              "fs_pub_codaie"})),
        RigheAutoriLibri(
            "tb_bib_pubdt0",
            colonneDi({"fs_pubdt0_sc", "fs_pubdt0_Tipo", "fi_pubdt0_riga", "fs_pubdt0_autprinc"}),
            {scuola, QStringLiteral("L"), 1, si()}, colonneDi({"fn_pubdt0_id", "fn_pubdt0_aut_id"})),
        RigheAdozioni("tb_lts_lts", colonneDi({"fs_lts_sc", "fs_lts_anno"}), {scuola, anno},
                      colonneDi({"fn_lts_pub_id", "fs_lts_classe_id", "fs_lts_f_opt", "fs_lts_f_uso",
                                 "fs_lts_f_poss", "fs_lts_mat_id", "fn_lts_imp"})),
        scuola_(scuola) {}

  void scrivi() {
    for (Tabella_Aie* tabella : {&RigheAutori, &RigheEditori, &RigheLibri, &RigheAutoriLibri, &RigheAdozioni})
      tabella->scrivi(c_);
    const auto contatore = [this](inventory::Serie_Numeri_Magazzino& serie, const QString& scuola,
                                  const QString& nome) {
      if (!serie.scrivi([&](int numero) { creaContatore(c_, scuola, nome, numero); }))
        throw Blocco_Interrotto{};
    };
    contatore(Autori, Scuola_Condivisa, Contatore_Autori);
    contatore(Editori, Scuola_Condivisa, Contatore_Editori);
    contatore(Libri, scuola_, Contatore_Libri);
  }

  static QString vuoto() { return QStringLiteral(""); }
  static QString si() { return QStringLiteral("S"); }
  static QString no() { return QStringLiteral("N"); }

  platform::db::Connessione& c_;
  inventory::Serie_Numeri_Magazzino Autori;
  inventory::Serie_Numeri_Magazzino Editori;
  inventory::Serie_Numeri_Magazzino Libri;
  Tabella_Aie RigheAutori;
  Tabella_Aie RigheEditori;
  Tabella_Aie RigheLibri;
  Tabella_Aie RigheAutoriLibri;
  Tabella_Aie RigheAdozioni;

 private:
  QString scuola_;
};

// The same rows, ids and counters as scriviRigaPerRiga, written in blocks. Throws on any failure,
// with nothing of it kept by the caller.
Esito_Scrittura scriviInBlocchi(platform::db::Connessione& c, const QString& scuola, const QString& anno,
                                const QList<Riga_AIE>& righe, Fermata_Scrittura& fermata) {
  Esito_Scrittura esito;
  Archivi_Presenti_Aie presenti{
      Testi_Presenti_Aie(c, QStringLiteral("SELECT fs_aut_cogn FROM tb_bib_aut"), {}),
      Testi_Presenti_Aie(c, QStringLiteral("SELECT fs_edit_denom FROM tb_bib_edit"), {}),
      Testi_Presenti_Aie(c, QStringLiteral("SELECT fs_pub_cod FROM tb_bib_pub WHERE fs_pub_sc = ?"),
                         {scuola})};
  Testi_Presenti_Aie adozioni = adozioniPresentiAie(c, scuola, anno);
  Blocchi_Aie b(c, scuola, anno);
  QHash<QString, qint64> autori;
  QHash<QString, qint64> editori;
  QHash<QString, qint64> libri;
  QSet<QString> adottate;  // the adoptions this run wrote, by their exact key
  const QString si = Blocchi_Aie::si();
  const QString no = Blocchi_Aie::no();
  // The id of a row found by its text, once what the run made is written.
  const auto cerca = [&](const QString& sql, const QVariantList& v) -> std::optional<qint64> {
    b.scrivi();
    if (const auto id = primoValoreAie(c, sql, v)) return id->toLongLong();
    return std::nullopt;
  };
  std::optional<QString> testoPrezzo;
  double prezzo = 0;
  for (const Riga_AIE& r : righe) {
    if (fermata(righe.size())) throw Scrittura_Fermata{};
    // The line is decoded once: a slot asked for by itself is decoded each time.
    const std::array<QString, 20> slot = r.Slot.Tutti();
    const QString& testoAutore = slot[7];
    const QString& testoEditore = slot[10];
    const QString& codice = slot[6];
    const QString& classe = slot[2];
    const QString& materia = slot[5];
    // The same price text, as most lines of a file give, is read once.
    if (const QString& testo = slot[11]; !testoPrezzo || testo != *testoPrezzo) {
      testoPrezzo = testo;
      prezzo = numeroDelPrezzo(testo);
    }
    const QString cognome = testoAutore.left(30);
    qint64 idAutore = 0;
    if (const auto noto = autori.constFind(cognome); noto != autori.constEnd()) {
      idAutore = *noto;
    } else {
      std::optional<qint64> trovato;
      if (presenti.Autori.forse(nonNullo(cognome)))
        trovato =
            cerca(QStringLiteral("SELECT fn_aut_id FROM tb_bib_aut WHERE fs_aut_cogn = ? ORDER BY fn_aut_id"),
                  {nonNullo(cognome)});
      if (trovato) {
        idAutore = *trovato;
      } else {
        idAutore = b.Autori.prendi();
        b.RigheAutori.aggiungi(int(idAutore), nonNullo(cognome), nonNullo(testoAutore.mid(30)));
        presenti.Autori.aggiungi(nonNullo(cognome));
      }
      autori.insert(cognome, idAutore);
    }

    const QString nome = testoEditore.left(50);
    qint64 idEditore = 0;
    if (const auto noto = editori.constFind(nome); noto != editori.constEnd()) {
      idEditore = *noto;
    } else {
      std::optional<qint64> trovato;
      if (presenti.Editori.forse(nonNullo(nome)))
        trovato = cerca(
            QStringLiteral("SELECT fi_edit_id FROM tb_bib_edit WHERE fs_edit_denom = ? ORDER BY fi_edit_id"),
            {nonNullo(nome)});
      if (trovato) {
        idEditore = *trovato;
      } else {
        idEditore = b.Editori.prendi();
        b.RigheEditori.aggiungi(int(idEditore), nonNullo(nome));
        presenti.Editori.aggiungi(nonNullo(nome));
      }
      editori.insert(nome, idEditore);
    }

    qint64 idLibro = 0;
    if (const auto noto = libri.constFind(codice); noto != libri.constEnd()) {
      idLibro = *noto;
    } else {
      std::optional<qint64> trovato;
      if (presenti.Libri.forse(codice))
        trovato =
            cerca(QStringLiteral("SELECT fn_pub_id FROM tb_bib_pub WHERE fs_pub_sc = ? AND fs_pub_cod = ? "
                                 "ORDER BY fn_pub_id"),
                  {scuola, codice});
      if (trovato) {
        idLibro = *trovato;
      } else {
        idLibro = b.Libri.prendi();
        const QString volume = nonNullo(slot[9]);
        b.RigheLibri.aggiungi(int(idLibro), nonNullo(slot[8]), volume, volume, idEditore, codice, codice,
                              nonNullo(materia), prezzo, codice);
        b.RigheAutoriLibri.aggiungi(int(idLibro), idAutore);
        presenti.Libri.aggiungi(codice);
      }
      libri.insert(codice, idLibro);
    }

    const QString adozione = chiaveAdozioneAie(idLibro, classe);
    bool doppia = adottate.contains(adozione);
    if (!doppia && adozioni.forse(adozione))
      doppia = cerca(QStringLiteral("SELECT 1 FROM tb_lts_lts WHERE fs_lts_sc = ? AND fs_lts_anno = ? AND "
                                    "fs_lts_classe_id = ? AND fn_lts_pub_id = ?"),
                     {scuola, anno, classe, idLibro})
                   .has_value();
    if (doppia) {
      esito.Doppie << classe;
      continue;
    }
    b.RigheAdozioni.aggiungi(idLibro, classe, nonNullo(slot[14].left(1)), iniziaConS(slot[12]) ? no : si,
                             iniziaConS(slot[13]) ? no : si, nonNullo(materia), prezzo);
    adozioni.aggiungi(adozione);
    adottate.insert(adozione);
    ++esito.Adozioni;
  }
  b.scrivi();
  return esito;
}

}  // namespace

Errore_Importazione::Errore_Importazione(int riga, long numero, QString descrizione, bool concorrenza)
    : riga_(riga), numero_(numero), descrizione_(std::move(descrizione)), concorrenza_(concorrenza) {}

QString Cerca_Materia_Nella_Lista(const QStringList& materie, const QString& materia) {
  for (const QString& voce : materie) {
    if (voce.isEmpty()) break;
    const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
    if (trattino < 0) continue;
    if (QStringView(voce).mid(trattino + 2) == materia)
      return voce.left(std::max<qsizetype>(trattino - 1, 0));
  }
  return QString();
}

Esito_Mappatura Mappa_Righe_AIE(QList<Riga_AIE>& righe, const QString& codiceScuola, QStringList& materie,
                                const Domande_AIE& domande) {
  // The host class and subject of each line kept, as the place of the pair among the answers given:
  // the lines change only once every answer is in.
  struct Scelta {
    qsizetype riga;
    qsizetype coppia;
  };
  QList<Scelta> scelte;
  scelte.reserve(righe.size());
  QList<Slot_AIE::Valori> coppie;
  QHash<QString, qsizetype> coppiaDi;
  QHash<QString, QString> materieTrovate;
  std::optional<QString> classeRicordata;
  QString classeId;
  bool scuolaConfrontata = false;
  for (qsizetype i = 0; i < righe.size(); ++i) {
    if (domande.Avanzamento && !domande.Avanzamento(i, righe.size())) return Esito_Mappatura::Abbandonata;
    const Riga_AIE& r = righe.at(i);
    // Each slot is read once: a slot is decoded from the file's line whenever it is asked for.
    const QString classe = r.Slot[2];
    const QString sezione = r.Slot[3];
    const QString materiaFile = r.Slot[5];
    if (!scuolaConfrontata) {
      scuolaConfrontata = true;
      const QString codiceFile = r.Slot[1];
      if (codiceFile != codiceScuola.left(10) && codiceFile != codiceScuola.mid(10) &&
          !domande.Prosegui_Scuola(codiceFile, codiceScuola.left(10)))
        return Esito_Mappatura::Scuola_Rifiutata;
    }
    if (domande.Stato)
      domande.Stato(QStringLiteral(" Libro in esame: ") + r.Slot[8] + QStringLiteral(" - Materia: ") +
                    materiaFile + QStringLiteral(" - Classe: ") + classe + sezione);
    const QString tipo = r.Slot[4];
    const QString chiave = classe + sezione + tipo;
    if (!classeRicordata || chiave != *classeRicordata) {
      classeRicordata = chiave;
      const QString risposta = domande.Classe(classe + sezione + QStringLiteral(" - ") + tipo);
      if (risposta == Risposta_Abbandono) return Esito_Mappatura::Abbandonata;
      if (risposta.isEmpty()) {
        classeRicordata.reset();
        continue;
      }
      classeId = risposta;
    }
    // A subject found in the list stays found: the list only grows at its end.
    QString materia = materieTrovate.value(materiaFile);
    if (materia.isEmpty()) {
      materia = Cerca_Materia_Nella_Lista(materie, materiaFile);
      if (!materia.isEmpty()) materieTrovate.insert(materiaFile, materia);
    }
    if (materia.isEmpty()) {
      const QString risposta = domande.Materia(materiaFile, materie);
      if (risposta == Risposta_Abbandono) return Esito_Mappatura::Abbandonata;
      if (risposta.isEmpty()) continue;
      materie << risposta + QStringLiteral(" - ") + materiaFile;
      materia = risposta;
    }
    const QString chiaveCoppia = classeId + QLatin1Char('\t') + materia;
    auto coppia = coppiaDi.constFind(chiaveCoppia);
    if (coppia == coppiaDi.constEnd()) {
      coppie << Slot_AIE::Valori{{2, classeId}, {5, materia}};
      coppia = coppiaDi.insert(chiaveCoppia, coppie.size() - 1);
    }
    scelte << Scelta{i, *coppia};
  }
  // The lines kept move up in place over those dropped; every line of one pair shares its values.
  qsizetype tenute = 0;
  for (const Scelta& scelta : scelte) {
    if (scelta.riga != tenute) righe[tenute] = std::move(righe[scelta.riga]);
    righe[tenute].Slot.Imposta(coppie.at(scelta.coppia));
    ++tenute;
  }
  righe.resize(tenute);
  return Esito_Mappatura::Pronta;
}

Esito_Scrittura Scrive_Righe_AIE(platform::db::Connessione& c, const QString& scuola, const QString& anno,
                                 const QList<Riga_AIE>& righe,
                                 const std::function<bool(qsizetype, qsizetype)>& avanzamento) {
  Fermata_Scrittura fermata(avanzamento);
  Esito_Scrittura fermato;
  fermato.Interrotta = true;
  // On SQLite the run is written in blocks; anything out of the ordinary there (a failed write, a
  // counter that moved) undoes the blocks, and the run is made again statement by statement, which
  // tells the line and the error.
  if (c.isOpen() && c.backend() == platform::db::Backend::Sqlite) {
    try {
      platform::db::TransactionScope prova(c);
      Esito_Scrittura esito = scriviInBlocchi(c, scuola, anno, righe, fermata);
      prova.commit();
      return esito;
    } catch (const Scrittura_Fermata&) {
      return fermato;
    } catch (const Blocco_Interrotto&) {
    } catch (const std::exception&) {
    }
  }
  fermata.daCapo();
  try {
    return scriviRigaPerRiga(c, scuola, anno, righe, fermata);
  } catch (const Scrittura_Fermata&) {
    return fermato;
  }
}

}  // namespace textbooks
