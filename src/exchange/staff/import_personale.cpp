#include "exchange/staff/import_personale.h"

#include "exchange/importazione.h"
#include "exchange/nuovi_id.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/insert_rows.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <functional>

namespace exchange::staff {

QString Id_Dipendente(long long numero, int larghezza) {
  return QStringLiteral("%1").arg(numero, larghezza, 10, QLatin1Char('0'));
}

namespace {

namespace mb = platform::mb;
using platform::db::Connessione;
using platform::db::Recordset;

const QString Colonne_Comune_Personale[3] = {
    QStringLiteral("fs_dip_cnasc_id"), QStringLiteral("fs_dip_res_comune"), QStringLiteral("fs_dip_com_fis")};

bool soloCifrePersonale(const QString& t) {
  if (t.isEmpty() || t.size() > 18) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

QDate dataDi(const QVariant& v) {
  return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QString dataIso(const QVariant& v) {
  const QDate d = dataDi(v);
  return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString testoDi(const QVariant& v) {
  return platform::text::valueToText(v);
}

// The reads of the deciding pass: the database as it stood, one query per question.
class Letture_Import {
 public:
  explicit Letture_Import(Connessione& db) : db_(db) {}

  bool esiste(const QString& sql, const QVariantList& valori) {
    Recordset rs = db_.query(sql, valori);
    return !rs.eof();
  }

  // Services of the employee matching start, school and (when given) end.
  bool servizioPresente(const QString& id, const QVariant& inizio, const QVariant& fine,
                        const QString& scuola) {
    if (fine.isNull())
      return esiste(
          QStringLiteral(
              "SELECT fs_scol_prog FROM tb_per_scol WHERE fs_scol_dip_id = ? AND fd_scol_ini = ? AND "
              "fs_scol_sc_serv = ?"),
          {id, inizio, scuola});
    return esiste(QStringLiteral(
                      "SELECT fs_scol_prog FROM tb_per_scol WHERE fs_scol_dip_id = ? AND fd_scol_ini = ? AND "
                      "fs_scol_sc_serv = ? AND fd_scol_end = ?"),
                  {id, inizio, scuola, fine});
  }

  bool assenzaPresente(const QString& id, const QVariant& inizio, const QVariant& fine) {
    if (fine.isNull())
      return esiste(
          QStringLiteral("SELECT fs_assdip_dip_id FROM tb_per_assdip WHERE fs_assdip_dip_id = ? AND "
                         "fd_assdip_dt_ini = ? AND fd_assdip_dt_end IS NULL"),
          {id, inizio});
    return esiste(QStringLiteral("SELECT fs_assdip_dip_id FROM tb_per_assdip WHERE fs_assdip_dip_id = ? AND "
                                 "fd_assdip_dt_ini = ? AND fd_assdip_dt_end = ?"),
                  {id, inizio, fine});
  }

 private:
  Connessione& db_;
};

struct Trovato_Personale {
  QString id;
  QString nome;
};

// The employees of the database by tax code and by id, read once: the deciding and the check of
// the writing ask of every employee of the set whether he is there.
class Anagrafe_Presente {
 public:
  explicit Anagrafe_Presente(Connessione& db) {
    Recordset rs = db.query(QStringLiteral(
        "SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_fisc FROM tb_cnl_dip ORDER BY fs_dip_id"));
    const int id = rs.fieldIndex(QStringLiteral("fs_dip_id"));
    const int cognome = rs.fieldIndex(QStringLiteral("fs_dip_cogn"));
    const int nome = rs.fieldIndex(QStringLiteral("fs_dip_nome"));
    const int cf = rs.fieldIndex(QStringLiteral("fs_dip_cod_fisc"));
    for (int i = 0; i < rs.recordCount(); ++i) {
      const QString codice = testoDi(rs.valueAtRow(i, id));
      ids_.insert(codice.toUpper());
      // The host compares texts without regard to case; the first by id answers for its code.
      const QString chiave = testoDi(rs.valueAtRow(i, cf)).toUpper();
      if (rs.valueAtRow(i, cf).isNull() || perCodice_.contains(chiave)) continue;
      perCodice_.insert(chiave,
                        Trovato_Personale{codice, testoDi(rs.valueAtRow(i, cognome)) + QLatin1Char(' ') +
                                                      testoDi(rs.valueAtRow(i, nome))});
    }
  }
  std::optional<Trovato_Personale> codiceFiscale(const QString& cf) const {
    const auto it = perCodice_.constFind(cf.toUpper());
    if (it == perCodice_.cend()) return std::nullopt;
    return *it;
  }
  bool id(const QString& id) const { return ids_.contains(id.toUpper()); }

 private:
  QHash<QString, Trovato_Personale> perCodice_;
  QSet<QString> ids_;
};

QString nomeDellaRiga(const Riga_Personale& r) {
  return r.campo(2) + QLatin1Char(' ') + r.campo(3);
}

// What the deciding has already taken of an id, to be found by key: a service by start and school
// (any end, for a line that gives none) and by start, school and end; an absence by its two dates.
// The texts are shared with the decision, the dates are days.
struct Chiave_Decisa {
  QString id;
  QString scuola;
  qint64 inizio = 0;
  qint64 fine = 0;
  bool conFine = false;
  friend bool operator==(const Chiave_Decisa&, const Chiave_Decisa&) = default;
  friend size_t qHash(const Chiave_Decisa& k, size_t seed = 0) {
    return qHashMulti(seed, k.id, k.scuola, k.inizio, k.fine, k.conFine);
  }
};

// The lines decided between two looks at the progress and at a stop asked for.
constexpr qsizetype Righe_Tra_Controlli = 1000;

// Sets or takes out every value of `colonna` in `valori`.
void mettiValore(QList<Valore_Colonna>& valori, const QString& colonna, const std::optional<QString>& id) {
  for (qsizetype i = valori.size() - 1; i >= 0; --i)
    if (valori.at(i).first == colonna) {
      if (id)
        valori[i].second = *id;
      else
        valori.removeAt(i);
    }
}

// The record's values as its line gives them, added to `valori`, with the municipalities settled.
void valoriDecisi(const Dipendente_Deciso& dd, QList<Valore_Colonna>& valori) {
  dd.riga->aggiungiValori(valori);
  for (const auto& [colonna, id] : dd.comuni) mettiValore(valori, colonna, id);
}

class Decisore {
 public:
  Decisore(platform::Ambiente& ambiente, const QString& titolo, const Set_Personale& set,
           Selezione_Personale& selezione, const Mappa_Comuni_Personale& mappa)
      : host_(ambiente.host()),
        db_(ambiente.connessione()),
        memo_(output::memo_letture(ambiente)),
        letture_(db_),
        titolo_(titolo),
        set_(set),
        selezione_(selezione),
        mappa_(mappa) {}

  Import_Deciso decidi() {
    platform::WorkScope lavoro(host_, titolo_);
    anagrafe_.emplace(db_);
    primoNumero();
    righeTutte_ = set_.anagrafe.size() + set_.servizi.size() + set_.assenze.size();
    for (const Riga_Personale& r : set_.anagrafe) {
      if (platform::long_work::stopRequested(host_)) {
        d_.interrotto = true;
        break;
      }
      if (!dipendente(r)) break;
    }
    return std::move(d_);
  }

 private:
  void primoNumero() {
    int larghezza = 0;
    long long massimo = 0;
    Recordset rs = db_.query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip"));
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = testoDi(rs.value(0)).trimmed();
      if (!soloCifrePersonale(id)) continue;
      const long long n = id.toLongLong();
      if (n > massimo || larghezza == 0) {
        if (n >= massimo) larghezza = static_cast<int>(id.size());
        massimo = std::max(massimo, n);
      }
    }
    rs.close();
    d_.larghezza = larghezza > 0 ? larghezza : 6;
    const std::optional<long long> contatore =
        Leggi_Contatore(db_, QStringLiteral("tb_cnl_seq"), QStringLiteral("tb_cnl_dip"));
    d_.contatoreDipendenti = contatore.has_value();
    d_.ultimoNumero = std::max(massimo, contatore.value_or(0));
  }

  // False when the deciding ends here.
  // What the database answered for the same question on the employee's lines: a file may repeat
  // them, and the database does not change while the set is decided. Kept for one employee's line.
  bool nelDb(const QStringList& chiave, const std::function<bool()>& leggi) {
    if (const auto it = nelDb_.constFind(chiave); it != nelDb_.cend()) return *it;
    const bool presente = leggi();
    nelDb_.insert(chiave, presente);
    return presente;
  }
  // A value bound to a question, as the key of its answer: its type and its text.
  static QString chiaveValore(const QVariant& v) {
    return v.isNull() ? QStringLiteral("N") : QString::number(v.typeId()) + QLatin1Char(':') + v.toString();
  }

  bool dipendente(const Riga_Personale& r) {
    nelDb_.clear();
    QStringList c;
    for (int k = 0; k < 7; ++k) c << r.campo(k);
    const int verdetto =
        Filtra_Selezioni(host_, selezione_, c.value(2), c.value(3), c.value(4), c.value(5), c.value(6));
    if (verdetto == Verdetto_Salta) return true;
    if (verdetto == Verdetto_Ferma) return false;
    if (!d_.contatoreDipendenti && !contatoreDipendentiDetto_) {
      d_.registro.avviso(
          Testo_Contatore_Non_Aggiornato(QStringLiteral("tb_cnl_dip"), QStringLiteral("tb_cnl_seq")));
      contatoreDipendentiDetto_ = true;
    }
    Dipendente_Deciso dd;
    dd.riga = &r;
    const QString cf = c.value(0);
    std::optional<Trovato_Personale> trovato;
    if (const auto prima = primoNuovoPerCodice_.constFind(cf); prima != primoNuovoPerCodice_.cend()) {
      const Dipendente_Deciso& gia = d_.dipendenti.at(*prima);
      trovato = Trovato_Personale{gia.id, nomeDellaRiga(*gia.riga)};
    }
    if (!trovato) trovato = anagrafe_->codiceFiscale(cf);
    QString nome;
    if (!trovato) {
      dd.nuovo = dd.scrivi = true;
      dd.id = Id_Dipendente(++d_.ultimoNumero, d_.larghezza);
      ++d_.nuovi;
      nome = nomeDellaRiga(r);
    } else {
      dd.id = trovato->id;
      const QString domanda = QStringLiteral("Il Dipendente <") + trovato->nome +
                              QStringLiteral("> è già presente nella anagrafica.") + shell::ACapo +
                              QStringLiteral("Vuoi Sovrascrivere la ANAGRAFICA ?");
      const int risposta = host_.messageBox(domanda, mb::YesNoCancel,
                                            QStringLiteral("Controllo su Codice Fiscale del Dipendente"));
      if (risposta == mb::Yes) {
        dd.scrivi = true;
        d_.registro.risposta(domanda);
        nome = nomeDellaRiga(r);
      } else if (risposta == mb::No) {
        nome = trovato->nome;
      } else {
        return false;
      }
    }
    if (dd.scrivi)
      for (const QString& colonna : Colonne_Comune_Personale) comune(dd, colonna, nome);
    host_.progress(0, 0, nome);
    ++righeFatte_;
    bool avanti = true;
    const QList<int> servizi = set_.blocco(File_Servizi, c.value(1));
    const QList<int> assenze = set_.blocco(File_Assenze, c.value(1));
    dd.servizi.reserve(servizi.size());
    dd.assenze.reserve(assenze.size());
    for (int i : servizi)
      if (!(avanti = avantiOra(nome) && servizio(dd, set_.servizi.at(i), nome))) break;
    if (avanti)
      for (int i : assenze)
        if (!(avanti = avantiOra(nome) && assenza(dd, set_.assenze.at(i), nome))) break;
    if (dd.nuovo && !primoNuovoPerCodice_.contains(cf)) primoNuovoPerCodice_.insert(cf, d_.dipendenti.size());
    d_.dipendenti << std::move(dd);
    return avanti;
  }

  // An employee's lines may be many: every so many lines the progress tells how far the deciding
  // is, and a stop asked for ends it (false).
  bool avantiOra(const QString& nome) {
    if (++righeFatte_ % Righe_Tra_Controlli != 0) return true;
    // An employee's lines are decided again for each of his lines in Ana_Dip.txt: never past the end.
    host_.progress(int(std::min<qsizetype>({righeFatte_, righeTutte_, INT_MAX})),
                   int(std::min<qsizetype>(righeTutte_, INT_MAX)), nome);
    if (!platform::long_work::stopRequested(host_)) return true;
    d_.interrotto = true;
    return false;
  }

  void comuneDeciso(Dipendente_Deciso& dd, const QString& colonna, const std::optional<QString>& id) {
    dd.comuni << qMakePair(colonna, id);
  }

  void avvisa(const QString& testo) { d_.registro.avvisa(host_, titolo_, false, testo); }

  void comune(Dipendente_Deciso& dd, const QString& colonna, const QString& nome) {
    const QString valore = testoDi(dd.riga->valore(colonna));
    if (valore.isEmpty()) return;
    QString id = mappa_.value(valore);
    if (id.isEmpty())
      if (const auto p = comuniPianificati_.constFind(valore); p != comuniPianificati_.cend())
        id = d_.comuni.at(*p).id;
    if (!id.isEmpty()) {
      avvisa(Luogo_Parziale(valore, nome, id));
      comuneDeciso(dd, colonna, id);
      return;
    }
    if (codicePresente(QStringLiteral("tb_usr_comuni"), QStringLiteral("fs_comuni_id"), valore)) return;
    // One made by an earlier import for the same id stands for it.
    if (const QString giaFatto = comuneCaricato(valore); !giaFatto.isEmpty()) {
      avvisa(Luogo_Parziale(valore, nome, giaFatto));
      comuneDeciso(dd, colonna, giaFatto);
      return;
    }
    const Id_Luogo nuovo = Nuovo_Id_Comune(db_, ultimoComune_);
    if (nuovo.contatoreMancante && d_.contatoreComuni) {
      d_.contatoreComuni = false;
      d_.registro.avviso(
          Testo_Contatore_Non_Aggiornato(QStringLiteral("tb_usr_comuni"), QStringLiteral("tb_usr_seq")));
    }
    if (nuovo.esauriti()) {
      avvisa(Testo_Codici_Luogo_Esauriti(valore, nome, false));
      comuneDeciso(dd, colonna, std::nullopt);
      return;
    }
    avvisa(Luogo_Parziale(valore, nome, nuovo.id));
    comuniPianificati_.insert(valore, d_.comuni.size());
    ultimoComune_ = std::max(ultimoComune_, nuovo.numero);
    d_.comuni << Comune_Pianificato{valore, nuovo.id, nuovo.numero};
    comuneDeciso(dd, colonna, nuovo.id);
  }

  // The code tables are read through the run's memory: the deciding never writes them, and what
  // it plans to create is kept in the decision itself.
  bool codicePresente(const QString& tabella, const QString& chiave, const QString& valore) {
    return memo_.leggi(db_, tabella, {chiave}, {valore}, {chiave}, true, true).completa();
  }

  // A school of the services, answered once for the run: thousands of service lines name a few.
  bool scuolaPresente(const QString& scuola) {
    if (const auto letta = scuolePresenti_.constFind(scuola); letta != scuolePresenti_.cend()) return *letta;
    const bool presente =
        codicePresente(QStringLiteral("tb_usr_scuole"), QStringLiteral("fs_scuole_id"), scuola);
    scuolePresenti_.insert(scuola, presente);
    return presente;
  }

  // The municipality an earlier import made for `valore` (the first by id), or "".
  QString comuneCaricato(const QString& valore) {
    const QString descrizione = Descrizione_Comune(valore);
    if (const output::Righe_Per_Chiave* caricati = memo_.righe(
            db_,
            QStringLiteral("SELECT fs_comuni_desc, fs_comuni_id FROM tb_usr_comuni WHERE fs_comuni_desc LIKE "
                           "'Comune caricato da Import ex-<%' ORDER BY fs_comuni_desc, fs_comuni_id"))) {
      if (!caricati->divise()) {
        if (!caricati->conosce(descrizione)) return QString();
        return caricati->prima(descrizione, {QStringLiteral("fs_comuni_id")}).testo(0);
      }
    }
    Recordset rs = db_.query(
        QStringLiteral(
            "SELECT fs_comuni_id FROM tb_usr_comuni WHERE fs_comuni_desc = ? ORDER BY fs_comuni_id"),
        {descrizione});
    return rs.eof() ? QString() : testoDi(rs.value(0));
  }

  bool servizio(Dipendente_Deciso& dd, const Riga_Personale& r, const QString& nome) {
    Servizio_Deciso sd{&r, r.valore(QStringLiteral("fd_scol_ini")), r.valore(QStringLiteral("fd_scol_end")),
                       testoDi(r.valore(QStringLiteral("fs_scol_sc_serv")))};
    const QVariant& inizio = sd.inizio;
    const QVariant& fine = sd.fine;
    const QString& scuola = sd.scuola;
    sd.doppioneNelDb =
        !dd.nuovo &&
        nelDb(QStringList{QStringLiteral("S"), dd.id, chiaveValore(inizio), chiaveValore(fine), scuola},
              [&] { return letture_.servizioPresente(dd.id, inizio, fine, scuola); });
    // A line without an end matches a service taken with any end.
    const Chiave_Decisa chiave{dd.id, scuola, giorno(inizio), fine.isNull() ? 0 : giorno(fine),
                               !fine.isNull()};
    const bool doppione = sd.doppioneNelDb || serviziPresi_.contains(chiave);
    // The dates as the texts give them, only for a text.
    const auto dal = [&] { return dataIso(inizio); };
    const auto al = [&] { return dataIso(fine); };
    if (doppione) {
      const QString domanda = QStringLiteral("Il servizio di <") + nome + QStringLiteral("> dal <") + dal() +
                              QStringLiteral("> al <") + al() + QStringLiteral("> sulla sede <") + scuola +
                              QStringLiteral("> è già presente nella scheda dei servizi.") + shell::ACapo +
                              QStringLiteral("Confermi L'importazione ?");
      // No is the safe answer: Enter, Escape and closing the box pass the line over too.
      if (host_.messageBox(domanda, mb::YesNo | mb::DefaultButton2,
                           QStringLiteral("Controllo sul Servizio")) != mb::Yes)
        return true;
      d_.registro.risposta(domanda);
    }
    if (!scuoleNuove_.contains(scuola) && !scuolaPresente(scuola)) {
      avvisa(QStringLiteral("Attenzione!!, il codice Scuola <") + scuola +
             QStringLiteral("> sul servizio di <") + nome + QStringLiteral("> dal <") + dal() +
             QStringLiteral("> al <") + al() +
             QStringLiteral(
                 "> Non Esiste ed è stato caricato parzialmente . Verificarlo in <File, Archivi Comuni, "
                 "Istituzioni Scolastiche>"));
      d_.scuole << scuola;
      scuoleNuove_.insert(scuola);
    }
    // Taken, it is found again under both of its keys, by whatever line of the same id (a tax code
    // may come twice in the file).
    serviziPresi_.insert(Chiave_Decisa{dd.id, sd.scuola, giorno(inizio), 0, false});
    serviziPresi_.insert(Chiave_Decisa{dd.id, sd.scuola, giorno(inizio), giorno(fine), true});
    dd.servizi << sd;
    return true;
  }

  // A date as the key's day (one value for every value that is no date).
  static qint64 giorno(const QVariant& v) { return dataDi(v).toJulianDay(); }

  bool assenza(Dipendente_Deciso& dd, const Riga_Personale& r, const QString& nome) {
    const QVariant inizio = r.valore(QStringLiteral("fd_assdip_dt_ini"));
    const QVariant fine = r.valore(QStringLiteral("fd_assdip_dt_end"));
    const Chiave_Decisa chiave{dd.id, QString(), giorno(inizio), giorno(fine), true};
    const bool doppione =
        (!dd.nuovo && nelDb(QStringList{QStringLiteral("A"), dd.id, chiaveValore(inizio), chiaveValore(fine)},
                            [&] { return letture_.assenzaPresente(dd.id, inizio, fine); })) ||
        assenzePrese_.contains(chiave);
    // The dates as the texts give them, only for a text.
    const auto dal = [&] { return dataIso(inizio); };
    const auto al = [&] { return dataIso(fine); };
    if (doppione) {
      const QString domanda =
          QStringLiteral("La assenza di <") + nome + QStringLiteral("> dal <") + dal() +
          QStringLiteral("> al <") + al() +
          QStringLiteral("> è già presente nella lista delle assenze e pertanto verrà scartata.") +
          shell::ACapo + QStringLiteral("Prosegui Nella Ricerca delle altre assenze ?");
      d_.registro.avviso(domanda);
      return host_.messageBox(domanda, mb::YesNo, QStringLiteral("Controllo sulla Assenza")) == mb::Yes;
    }
    const QString codice = testoDi(r.valore(QStringLiteral("fs_assdip_assen")));
    Assenza_Decisa ad{&r, inizio, fine, r.valore(QStringLiteral("fs_assdip_tot_ass"))};
    if (!tipiNuovi_.contains(codice)) {
      const output::Lettura_Codice tipo =
          memo_.leggi(db_, QStringLiteral("tb_per_assen"), {QStringLiteral("fs_assen_cod")}, {codice},
                      {QStringLiteral("fs_assen_c_tot")}, true, true);
      if (tipo.completa()) {
        if (!tipo.valore(0).isNull()) ad.totaleAssenza = tipo.valore(0);
      } else {
        avvisa(QStringLiteral("Attenzione!!, il codice <") + codice + QStringLiteral("> sulla assenza di <") +
               nome + QStringLiteral("> dal <") + dal() + QStringLiteral("> al <") + al() +
               QStringLiteral(
                   "> Non Esiste. E' stata Caricata in <File, Tabelle, Tipologie Assenze>, Controllare"));
        d_.tipi << qMakePair(codice, testoDi(ad.totaleAssenza));
        tipiNuovi_.insert(codice);
      }
    }
    assenzePrese_.insert(chiave);
    dd.assenze << ad;
    return true;
  }

 public:
  static QString Descrizione_Comune(const QString& valore) {
    return QStringLiteral("Comune caricato da Import ex-<") + valore + QLatin1Char('>');
  }
  static QString Luogo_Parziale(const QString& valore, const QString& nome, const QString& id) {
    return QStringLiteral("Attenzione!!, il codice <") + valore +
           QStringLiteral("> associato come <Comune> alla Anagrafica di <") + nome +
           QStringLiteral("> Non Esiste ed è stato caricato parzialmente su codice <") + id +
           QStringLiteral("> . Verificarlo in <File, Archivi Comuni, Comuni>");
  }

 private:
  platform::Host& host_;
  Connessione& db_;
  output::Memo_Letture& memo_;
  Letture_Import letture_;
  QString titolo_;
  const Set_Personale& set_;
  Selezione_Personale& selezione_;
  const Mappa_Comuni_Personale& mappa_;
  Import_Deciso d_;
  std::optional<Anagrafe_Presente> anagrafe_;
  // Where in d_.dipendenti the first new employee of each tax code is.
  QHash<QString, qsizetype> primoNuovoPerCodice_;
  // What is decided, by key: services and absences taken, schools, absence types and
  // municipalities to create (where in d_.comuni), the highest municipality number planned.
  QHash<QStringList, bool> nelDb_;
  QSet<Chiave_Decisa> serviziPresi_;
  QSet<Chiave_Decisa> assenzePrese_;
  QSet<QString> scuoleNuove_;
  QHash<QString, bool> scuolePresenti_;
  QSet<QString> tipiNuovi_;
  QHash<QString, qsizetype> comuniPianificati_;
  long long ultimoComune_ = 0;
  // The lines decided and those of the set, for the progress.
  qsizetype righeFatte_ = 0;
  qsizetype righeTutte_ = 0;
  bool contatoreDipendentiDetto_ = false;
};

[[noreturn]] void decisioneCambiata(const QString& cosa) {
  throw platform::Errore(platform::codici::VincoloViolato, cosa);
}

QString inserimento(const QString& tabella, const QStringList& colonne) {
  QStringList segni;
  for (qsizetype i = 0; i < colonne.size(); ++i) segni << QStringLiteral("?");
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(tabella, colonne.join(QStringLiteral(", ")), segni.join(QStringLiteral(", ")));
}

void inserisci(Connessione& db, const QString& tabella, const QList<Valore_Colonna>& valori) {
  // A column given twice (the service file carries two of them twice) keeps its last value.
  QStringList colonne;
  QVariantList dati;
  for (const Valore_Colonna& v : valori) {
    const qsizetype gia = colonne.indexOf(v.first);
    if (gia >= 0) {
      dati[gia] = v.second;
      continue;
    }
    colonne << v.first;
    dati << v.second;
  }
  db.execute(inserimento(tabella, colonne), dati);
}

void verificaDecisioni(Connessione& db, const Import_Deciso& d) {
  Letture_Import l(db);
  // Read inside the writing's transaction, which holds the database until it ends.
  const Anagrafe_Presente anagrafe(db);
  QSet<QString> nuoviIds;
  for (const Dipendente_Deciso& a : d.dipendenti)
    if (a.nuovo) nuoviIds.insert(a.id);
  for (const Dipendente_Deciso& dd : d.dipendenti) {
    const QString cf = dd.riga->campo(0);
    const std::optional<Trovato_Personale> ora = anagrafe.codiceFiscale(cf);
    if (dd.nuovo) {
      if (ora)
        decisioneCambiata(QStringLiteral("il codice fiscale <%1> è stato inserito nel frattempo").arg(cf));
      if (anagrafe.id(dd.id))
        decisioneCambiata(
            QStringLiteral("il codice <%1> di tb_cnl_dip è stato usato nel frattempo").arg(dd.id));
      continue;
    }
    const bool daQuestaCorsa = nuoviIds.contains(dd.id);
    if (!daQuestaCorsa && (!ora || ora->id != dd.id))
      decisioneCambiata(
          QStringLiteral("il codice fiscale <%1> non è più del dipendente <%2>").arg(cf, dd.id));
    if (daQuestaCorsa) continue;
    for (const Servizio_Deciso& s : dd.servizi)
      if (l.servizioPresente(dd.id, s.inizio, s.fine, s.scuola) != s.doppioneNelDb)
        decisioneCambiata(
            QStringLiteral("i servizi del dipendente <%1> sono cambiati nel frattempo").arg(dd.id));
    for (const Assenza_Decisa& a : dd.assenze)
      if (l.assenzaPresente(dd.id, a.inizio, a.fine))
        decisioneCambiata(
            QStringLiteral("le assenze del dipendente <%1> sono cambiate nel frattempo").arg(dd.id));
  }
  for (const Comune_Pianificato& c : d.comuni)
    if (l.esiste(QStringLiteral("SELECT fs_comuni_id FROM tb_usr_comuni WHERE fs_comuni_id = ?"), {c.id}))
      decisioneCambiata(
          QStringLiteral("il codice <%1> di tb_usr_comuni è stato usato nel frattempo").arg(c.id));
}

// The number of a service's progressive: its leading digits.
long long numeroProgressivo(const QVariant& v) {
  const QString p = testoDi(v).trimmed();
  qsizetype n = 0;
  while (n < p.size() && p[n].isDigit()) ++n;
  return p.left(std::min<qsizetype>(n, 18)).toLongLong();
}

// The highest service progressive of every employee, read once (ids in capitals: the host compares
// them without regard to case).
QHash<QString, long long> ultimiProgressivi(Connessione& db) {
  QHash<QString, long long> ultimi;
  Recordset rs = db.query(QStringLiteral("SELECT fs_scol_dip_id, fs_scol_prog FROM tb_per_scol"));
  for (int i = 0; i < rs.recordCount(); ++i) {
    long long& u = ultimi[testoDi(rs.valueAtRow(i, 0)).toUpper()];
    u = std::max(u, numeroProgressivo(rs.valueAtRow(i, 1)));
  }
  return ultimi;
}

// A service's progressive as it is stored: its number in at least six digits, zeros in front.
QString progressivoDi(long long numero) {
  if (numero < 0) return QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0'));
  QString testo = QString::number(numero);
  if (testo.size() < 6) testo.prepend(QString(6 - testo.size(), QLatin1Char('0')));
  return testo;
}

// The person stopped the long work while the set was being written: everything is undone.
struct Scrittura_Interrotta {};

void scriviTutto(Connessione& db, const Import_Deciso& d, Scritte_Personale& scritte,
                 const std::function<bool(qsizetype, qsizetype)>& avanti) {
  verificaDecisioni(db, d);
  for (const QString& s : d.scuole)
    inserisci(db, QStringLiteral("tb_usr_scuole"),
              {{QStringLiteral("fs_scuole_id"), s},
               {QStringLiteral("fs_scuole_desc"), QStringLiteral("Scuola Statale con Cod.") + s},
               {QStringLiteral("fs_scuole_indi"), QStringLiteral("")},
               {QStringLiteral("fs_scuole_cap"), QStringLiteral("")},
               {QStringLiteral("fs_scuole_cod_mec"), s},
               {QStringLiteral("fs_scuole_sc_id"), s},
               {QStringLiteral("fs_scuole_ordine"), s.mid(2, 2)}});
  for (const auto& t : d.tipi)
    inserisci(db, QStringLiteral("tb_per_assen"),
              {{QStringLiteral("fs_assen_cod"), t.first},
               {QStringLiteral("fs_assen_desc"), QStringLiteral("Caricata da Importazione")},
               {QStringLiteral("fs_assen_c_tot"), t.second}});
  long long comuni = 0;
  for (const Comune_Pianificato& c : d.comuni) {
    inserisci(db, QStringLiteral("tb_usr_comuni"),
              {{QStringLiteral("fs_comuni_id"), c.id},
               {QStringLiteral("fs_comuni_desc"), Decisore::Descrizione_Comune(c.origine)},
               {QStringLiteral("fs_flag"), QStringLiteral("1")}});
    comuni = std::max(comuni, c.numero);
  }
  QHash<QString, long long> progressivi = ultimiProgressivi(db);
  // Each row written as it comes, by a statement prepared once for its columns (a column given
  // twice keeps its last value); every service row ends with the fixed columns.
  platform::db::RowInserter dipendenti(db, QStringLiteral("tb_cnl_dip"));
  platform::db::RowInserter servizi(db, QStringLiteral("tb_per_scol"), Colonne_Fisse_Servizio());
  platform::db::RowInserter assenze(db, QStringLiteral("tb_per_assdip"));
  // The values of the row being written, the list kept from row to row.
  QList<Valore_Colonna> v;
  for (const Dipendente_Deciso& dd : d.dipendenti) {
    if (avanti && !avanti(&dd - d.dipendenti.constData(), d.dipendenti.size())) throw Scrittura_Interrotta{};
    const int righePrima = scritte.anagrafiche + scritte.servizi + scritte.assenze;
    if (dd.nuovo) {
      v.clear();
      v << Valore_Colonna{QStringLiteral("fs_dip_id"), dd.id};
      valoriDecisi(dd, v);
      dipendenti.insert(v);
      ++scritte.anagrafiche;
    } else if (dd.scrivi) {
      // The employee overwritten may be one this run has just created.
      QStringList colonne;
      QVariantList dati;
      v.clear();
      valoriDecisi(dd, v);
      for (const Valore_Colonna& c : v) {
        colonne << c.first + QStringLiteral(" = ?");
        dati << c.second;
      }
      dati << dd.id;
      if (db.execute(QStringLiteral("UPDATE tb_cnl_dip SET %1 WHERE fs_dip_id = ?")
                         .arg(colonne.join(QStringLiteral(", "))),
                     dati) != 1)
        decisioneCambiata(QStringLiteral("il dipendente <%1> non è più presente").arg(dd.id));
      ++scritte.anagrafiche;
    }
    // The employee's services are numbered on from his highest, read once for all: each one
    // written is the next. Each line's values are read here, once.
    long long& ultimo = progressivi[dd.id.toUpper()];
    for (const Servizio_Deciso& s : dd.servizi) {
      v.clear();
      v << Valore_Colonna{QStringLiteral("fs_scol_dip_id"), dd.id}
        << Valore_Colonna{QStringLiteral("fs_scol_prog"), progressivoDi(++ultimo)};
      s.riga->aggiungiValori(v);
      servizi.insert(v);
      ++scritte.servizi;
    }
    for (const Assenza_Decisa& a : dd.assenze) {
      v.clear();
      v << Valore_Colonna{QStringLiteral("fs_assdip_dip_id"), dd.id};
      a.riga->aggiungiValori(v);
      v << Valore_Colonna{QStringLiteral("fs_assdip_tot_ass"), a.totaleAssenza};
      assenze.insert(v);
      ++scritte.assenze;
    }
    if (scritte.anagrafiche + scritte.servizi + scritte.assenze > righePrima) {
      ++scritte.dipendenti;
      if (!dd.nuovo) ++scritte.esistenti;
    }
  }
  if (d.contatoreComuni && comuni > 0 &&
      !Alza_Contatore(db, QStringLiteral("tb_usr_seq"), QStringLiteral("tb_usr_comuni"), comuni))
    decisioneCambiata(QStringLiteral("il contatore <tb_usr_comuni> di tb_usr_seq non esiste più"));
  if (d.contatoreDipendenti && !d.dipendenti.isEmpty() &&
      !Alza_Contatore(db, QStringLiteral("tb_cnl_seq"), QStringLiteral("tb_cnl_dip"), d.ultimoNumero))
    decisioneCambiata(QStringLiteral("il contatore <tb_cnl_dip> di tb_cnl_seq non esiste più"));
}

}  // namespace

QString Testo_Fine_Import_Personale(const Import_Deciso& deciso) {
  const QString nuove = QStringLiteral("Sono stati importati n. ") + shell::Str(deciso.nuovi) +
                        QStringLiteral(" Nuove Anagrafiche.");
  const Scritte_Personale& s = deciso.scritte;
  if (s.esistenti == 0)
    return deciso.nuovi > 0 ? nuove : QStringLiteral("Non Sono stati importati Dipendenti.");
  return (deciso.nuovi > 0 ? nuove + shell::ACapo : QString()) +
         QStringLiteral("Sono state importate le scritture di n. ") + shell::Str(s.dipendenti) +
         QStringLiteral(" Dipendenti: n. ") + shell::Str(s.anagrafiche) +
         QStringLiteral(" Anagrafiche, n. ") + shell::Str(s.servizi) + QStringLiteral(" Servizi e n. ") +
         shell::Str(s.assenze) + QStringLiteral(" Assenze.");
}

QList<Valore_Colonna> Colonne_Fisse_Servizio() {
  QList<Valore_Colonna> v;
  for (const char* c : {"fs_scol_qual_id", "fs_scol_materie", "fs_scol_rev_note", "fs_scol_tpres"})
    v << Valore_Colonna{QString::fromLatin1(c), QStringLiteral("")};
  for (const char* c : {"fi_scol_a_serv", "fi_scol_m_serv", "fi_scol_scatti", "fi_scol_n_pror"})
    v << Valore_Colonna{QString::fromLatin1(c), 0};
  for (const char* c : {"fs_scol_cl_diff", "fs_scol_sc_ciechi", "fs_scol_a_sc_sp", "fs_scol_cieco",
                        "fs_scol_buonusc", "fs_scol_tfr", "fs_scol_abil", "fs_scol_spec", "fs_scol_scrut",
                        "fs_scol_int_cor", "fs_scol_ret_estiva", "fs_scol_es_1s", "fs_scol_es_2s",
                        "fs_scol_conv_an", "fs_scol_ru_prov", "fs_scol_revocato", "fs_scol_settc"})
    v << Valore_Colonna{QString::fromLatin1(c), QStringLiteral("0")};
  return v;
}

Import_Deciso Decidi_Import_Personale(platform::Ambiente& ambiente, const QString& titolo,
                                      const Set_Personale& set, Selezione_Personale& selezione,
                                      const Mappa_Comuni_Personale& mappa) {
  output::Memo_Letture::Corsa corsa(ambiente);
  return Decisore(ambiente, titolo, set, selezione, mappa).decidi();
}

std::optional<QString> Scrivi_Import_Personale(platform::Ambiente& ambiente, Import_Deciso& deciso,
                                               Mappa_Comuni_Personale& mappa) {
  Connessione& db = ambiente.connessione();
  platform::Host& host = ambiente.host();
  try {
    const platform::WorkScope lavoro(host, QStringLiteral("Importazione del personale"));
    platform::db::TransactionScope scope(db);
    Scritte_Personale scritte;
    scriviTutto(db, deciso, scritte, [&host](qsizetype fatti, qsizetype tutti) {
      if (fatti % 100 == 0) host.progress(int(fatti), int(tutti));
      return !platform::long_work::stopRequested(host);
    });
    scope.commit();
    deciso.scritte = scritte;
  } catch (const Scrittura_Interrotta&) {
    deciso.interrotto = true;
    return QString();
  } catch (const platform::Errore& e) {
    const QString testo = Testo_Import_Annullato(e.numero(), e.descrizione());
    deciso.registro.avviso(testo);
    return testo;
  }
  for (const Comune_Pianificato& c : deciso.comuni) mappa.insert(c.origine, c.id);
  return std::nullopt;
}

}  // namespace exchange::staff
