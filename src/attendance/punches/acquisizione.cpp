#include "attendance/punches/acquisizione.h"

#include "attendance/engine/moduli.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/righe.h"
#include "attendance/timbrature.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/value_kinds.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/text/textfile.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/parametri.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QTime>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace attendance::gestione {

namespace {

// A failure already shown to the person: the file is given up without another error message.
struct Gia_Mostrato {};

enum class Esito_Riga { Continua, Ferma };

// How often a file's reading tells how far it is and looks whether the person asked to stop.
constexpr qsizetype kRigheAvanzamento = 500;

// The status panel of a file's reading: the text of the line being processed. A file of millions of
// lines does not make and show two texts a line: a line's text is shown when the progress moves
// (every kRigheAvanzamento lines read), before a question and at the file's end, so that the panel
// shows what it always showed whenever the person can look at it.
class Stato_Lettura {
 public:
  Stato_Lettura(const std::function<void(const QString&)>& stato, const QString& nome)
      : stato_(stato), nome_(nome) {}

  // The next line's text is shown as soon as it is known.
  void dovuto() { dovuto_ = true; }
  // A line of the period: its day as the file writes it (yyyymmdd).
  void data(QStringView data) {
    if (!stato_) return;
    data_ = data.toString();
    ultimo_ = Testo::Data;
    mostrato_ = false;
    if (dovuto_) mostra();
  }
  // Its punch, about to be written.
  void punzone(const QDate& giorno, const QString& dipendente, const QTime& ora) {
    if (!stato_) return;
    giorno_ = giorno;
    dipendente_ = dipendente;
    ora_ = ora;
    ultimo_ = Testo::Punzone;
    mostrato_ = false;
    if (dovuto_) mostra();
  }
  // The latest text, unless it is already shown.
  void mostra() {
    if (!stato_ || mostrato_ || ultimo_ == Testo::Nessuno) return;
    const QString inizio = QStringLiteral("Acquisizione Timbrature in Corso da file <") + nome_;
    if (ultimo_ == Testo::Data)
      stato_(inizio + QStringLiteral("> Data <") + data_ + QStringLiteral(">"));
    else
      stato_(inizio + QStringLiteral("> Data <") + giorno_.toString(QStringLiteral("yyyy-MM-dd")) +
             QStringLiteral("> Dip <") + dipendente_ + QStringLiteral("> Ora <") +
             ora_.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(">"));
    mostrato_ = true;
    dovuto_ = false;
  }

 private:
  enum class Testo { Nessuno, Data, Punzone };
  const std::function<void(const QString&)>& stato_;
  const QString& nome_;
  Testo ultimo_ = Testo::Nessuno;
  bool mostrato_ = true;
  bool dovuto_ = true;
  QString data_;
  QDate giorno_;
  QString dipendente_;
  QTime ora_;
};

class Lettura {
 public:
  Lettura(platform::Ambiente& ambiente, const Contesto_Acquisizione& c, Corsa_Acquisizione& corsa,
          const QString& nome, int tracciato, Stato_Lettura& stato)
      : ambiente_(ambiente), c_(c), corsa_(corsa), nome_(nome), tracciato_(tracciato), stato_(stato) {}

  // The line's fields, its day and time already read from them.
  Esito_Riga Elabora_Lettura(const Campi_Vista& campi, const QDate& giorno, const QTime& ora);

  QString dipendente;  // the employee of the last line whose badge was found
  long memorizzate = 0;
  long riga = 0;  // the line being processed, from 1, named by the questions on a line

 private:
  bool domanda(const QString& testo) {
    stato_.mostra();
    return ambiente_.host().messageBox(testo, platform::mb::YesNo, Titolo_Acquisizione) == platform::mb::Yes;
  }
  // Where the line of a question is: a damaged file shows as many of them, each to be found.
  QString dove() const {
    return shell::ACapo + QStringLiteral("(riga <") + shell::Str(riga) + QStringLiteral("> del file <") +
           nome_ + QStringLiteral(">)");
  }
  // The kind of each punch of an employee's day by its time of day in seconds: the stored ones,
  // read the first time the day is asked for, and those this file writes.
  // The kind is its first character, a null one for none: a day may hold many punches.
  class Punzoni_Giorno {
   public:
    // The kind of the punch at `secondi`, nullptr when there is none.
    const QChar* trova(int secondi) const {
      if (posti_.empty()) return nullptr;
      const Posto* p = posti_.data();
      const std::size_t maschera = posti_.size() - 1;
      for (std::size_t i = posto(secondi);; i = (i + 1) & maschera) {
        if (p[i].secondi == secondi) return &p[i].tipo;
        if (p[i].secondi < 0) return nullptr;
      }
    }
    // Adds a punch, unless one is already there at that time: the first answers.
    void aggiungi(int secondi, QChar tipo) {
      if (4 * (quanti_ + 1) > 3 * posti_.size()) cresci();
      Posto* p = posti_.data();
      const std::size_t maschera = posti_.size() - 1;
      for (std::size_t i = posto(secondi);; i = (i + 1) & maschera) {
        if (p[i].secondi == secondi) return;
        if (p[i].secondi < 0) {
          p[i] = Posto{secondi, tipo};
          ++quanti_;
          return;
        }
      }
    }

   private:
    // A table of its own, open and probed in line: a file of millions of punches looks each one up
    // and adds it, and a hash of the library's costs several times as much.
    struct Posto {
      int secondi = -1;  // none
      QChar tipo;
    };
    // Where a time is looked for first: its bits mixed, the highest taken.
    std::size_t posto(int secondi) const {
      return std::size_t((std::uint32_t(secondi) * 2654435761u) >> (32 - bit_));
    }
    void cresci() {
      std::vector<Posto> vecchi;
      vecchi.swap(posti_);
      bit_ = vecchi.empty() ? 4 : bit_ + 1;
      posti_.assign(std::size_t(1) << bit_, Posto{});
      quanti_ = 0;
      for (const Posto& v : vecchi)
        if (v.secondi >= 0) aggiungi(v.secondi, v.tipo);
    }
    std::vector<Posto> posti_;  // a power of two of them, at most three quarters taken
    std::size_t quanti_ = 0;
    int bit_ = 0;
  };
  // The days of an employee that the file asked for, and the one asked for last, which the
  // employee's next punch is nearly always of: found again without a look-up. It stays where it
  // is until another day of the employee is added.
  struct Giornate {
    QHash<qint64, Punzoni_Giorno> giorni;
    qint64 ultimo = 0;
    Punzoni_Giorno* ultimoGiorno = nullptr;
  };
  // A badge the file met: its employee (as the run found it) and that employee's days, none for a
  // badge of no employee.
  struct Badge_Letto {
    Corsa_Acquisizione::Dipendente_Badge chi;
    Giornate* giornate = nullptr;
  };
  const Corsa_Acquisizione::Dipendente_Badge& badge(const QString& numero);
  const Badge_Letto& badgeLetto(QStringView numero);
  bool modulo(int numero);
  std::optional<QString> causale(int numero);
  Punzoni_Giorno& giornata(Giornate& g, const QString& dip, const QDate& giorno);
  // The time of day in seconds of a stored punch's time, 0 for none; of its text as SQLite keeps it.
  static int secondiDelValore(const QVariant& ora);
  int secondiDelTesto(const QString& testo);
  bool presente(Giornate& g, const QString& dip, const QDate& giorno, const QTime& ora,
                QString* tipo = nullptr);
  void scrivi(Giornate& g, const QString& dip, const QString& inserita_da, const QDate& giorno,
              const QTime& ora, const QString& tipo, const QString& codice, QStringView nota);

  platform::Ambiente& ambiente_;
  const Contesto_Acquisizione& c_;
  Corsa_Acquisizione& corsa_;
  QString nome_;
  int tracciato_;
  Stato_Lettura& stato_;
  // By the badge's number as the lines give it: one look-up a line finds the employee and its days.
  QHash<QString, Badge_Letto> badgeLetti_;
  // By employee (two badges may be of one); a node stays where it is while others are added.
  std::map<QString, Giornate> giornate_;
  // The stored times' texts met in the day's reads and their time of day in seconds.
  QHash<QString, int> secondiDeiTesti_;
  // The insert of the punches, made ready by the first.
  platform::db::Comando inserimento_;
};

QString testoOra(const QTime& t) {
  return t.toString(QStringLiteral("HH:mm:ss"));
}

// The numeric value of a text as a whole number: leading blanks and zeros aside, 0 for no number.
int numero(QStringView testo) {
  bool ok = false;
  const int n = testo.trimmed().toInt(&ok);
  return ok ? n : 0;
}

QString zeri(QStringView campo) {
  QString testo = QStringLiteral("00000");
  testo.append(campo.trimmed());
  return testo.right(5);
}

const Corsa_Acquisizione::Dipendente_Badge& Lettura::badge(const QString& numero) {
  auto it = corsa_.badge.find(numero);
  if (it != corsa_.badge.end()) return *it;
  Corsa_Acquisizione::Dipendente_Badge d;
  const Riga_Memorizzata riga = Leggi_Riga(
      ambiente_,
      QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_cod_st = ?"),
      {numero});
  if (riga.trovata) {
    d.trovato = true;
    d.id = riga.valore(QStringLiteral("fs_dip_id")).toString();
    d.nome = riga.valore(QStringLiteral("fs_dip_cogn")).toString() + QLatin1Char(' ') +
             riga.valore(QStringLiteral("fs_dip_nome")).toString();
  }
  return *corsa_.badge.insert(numero, d);
}

const Lettura::Badge_Letto& Lettura::badgeLetto(QStringView numero) {
  // Looked for by the line's own characters, without a copy of them.
  const auto it = badgeLetti_.constFind(
      QString::fromRawData(reinterpret_cast<const QChar*>(numero.utf16()), numero.size()));
  if (it != badgeLetti_.cend()) return *it;
  const QString testo = numero.toString();
  Badge_Letto letto{badge(testo)};
  if (letto.chi.trovato) letto.giornate = &giornate_[letto.chi.id];
  return *badgeLetti_.insert(testo, letto);
}

bool Lettura::modulo(int numero) {
  auto it = corsa_.moduli.find(numero);
  if (it != corsa_.moduli.end()) return *it;
  const bool trovato =
      Leggi_Riga(
          ambiente_,
          QStringLiteral(
              "SELECT fi_orariom_id FROM tb_peo_orariom WHERE fs_orariom_sc = ? AND fi_orariom_id = ?"),
          {c_.Cod_Sede_Orari, numero})
          .trovata;
  corsa_.moduli.insert(numero, trovato);
  return trovato;
}

std::optional<QString> Lettura::causale(int numero) {
  auto it = corsa_.causali.find(numero);
  if (it != corsa_.causali.end()) return *it;
  const Riga_Memorizzata riga = Leggi_Riga(
      ambiente_,
      QStringLiteral("SELECT fs_assb_id FROM tb_peo_assb WHERE fi_assb_int = ? AND fs_assb_doc_ata = ? AND "
                     "fs_assb_os = ? ORDER BY fs_assb_id"),
      {numero, c_.Ata, c_.Ord_S});
  std::optional<QString> codice;
  if (riga.trovata) codice = riga.valore(QStringLiteral("fs_assb_id")).toString();
  corsa_.causali.insert(numero, codice);
  return codice;
}

int secondiDi(const QTime& t) {
  return t.hour() * 3600 + t.minute() * 60 + t.second();
}

QChar primoCarattere(const QString& testo) {
  return testo.isEmpty() ? QChar() : testo.front();
}

Lettura::Punzoni_Giorno& Lettura::giornata(Giornate& g, const QString& dip, const QDate& giorno) {
  const qint64 chiave = giorno.toJulianDay();
  if (g.ultimoGiorno != nullptr && g.ultimo == chiave) return *g.ultimoGiorno;
  auto it = g.giorni.find(chiave);
  if (it == g.giorni.end()) {
    Punzoni_Giorno punzoni;
    platform::db::Connessione& db = ambiente_.connessione();
    // On SQLite the stored time, as an expression, comes as SQLite keeps it (a text, or a number
    // that is no time): the run reads each text once (a day's times recur over the days), as the
    // column's reading would, without a date-time made and looked up again for every stored punch.
    const bool comeTesto = db.backend() == platform::db::Backend::Sqlite;
    // Read a row at a time: a day may hold many.
    db.forEachRow(comeTesto ? QStringLiteral("SELECT +ft_bdgdef_hour, fs_bdgdef_eu FROM tb_peo_bdgdef WHERE "
                                             "fs_bdgdef_dip = ? AND fd_bdgdef_day = ?")
                            : QStringLiteral("SELECT ft_bdgdef_hour, fs_bdgdef_eu FROM tb_peo_bdgdef WHERE "
                                             "fs_bdgdef_dip = ? AND fd_bdgdef_day = ?"),
                  {dip, giorno}, [&](const platform::db::Row& r) {
                    const QVariant& ora = r.valueAt(0);
                    const int secondi = ora.typeId() == QMetaType::QString
                                            ? secondiDelTesto(*static_cast<const QString*>(ora.constData()))
                                            : secondiDelValore(ora);
                    // Two stored at the same time of day: the first read answers, as it always did.
                    if (punzoni.trova(secondi) == nullptr)
                      punzoni.aggiungi(secondi, primoCarattere(platform::text::valueToText(r.valueAt(1))));
                  });
    it = g.giorni.insert(chiave, std::move(punzoni));
  }
  g.ultimo = chiave;
  g.ultimoGiorno = &*it;
  return *it;
}

int Lettura::secondiDelValore(const QVariant& ora) {
  return secondiDi(Ora_Del_Giorno(ora).value_or(QTime(0, 0)));
}

int Lettura::secondiDelTesto(const QString& testo) {
  if (const auto it = secondiDeiTesti_.constFind(testo); it != secondiDeiTesti_.cend()) return *it;
  // A period of ever new times must not grow the memory without end.
  constexpr qsizetype kTestiOra = 16384;
  if (secondiDeiTesti_.size() >= kTestiOra) secondiDeiTesti_.clear();
  const int secondi =
      secondiDelValore(platform::db::normalizedValue(platform::db::ValueKind::DateTime, QVariant(testo)));
  secondiDeiTesti_.insert(testo, secondi);
  return secondi;
}

// A stored punch of the employee, day and time of day (whatever the date part of the stored time),
// or one of the same file: found by its time in the day's punches, read once.
bool Lettura::presente(Giornate& g, const QString& dip, const QDate& giorno, const QTime& ora,
                       QString* tipo) {
  const QChar* trovato = giornata(g, dip, giorno).trova(secondiDi(ora));
  if (trovato == nullptr) return false;
  if (tipo != nullptr) *tipo = trovato->isNull() ? QString() : QString(*trovato);
  return true;
}

void Lettura::scrivi(Giornate& g, const QString& dip, const QString& inserita_da, const QDate& giorno,
                     const QTime& ora, const QString& tipo, const QString& codice, QStringView nota) {
  if (!Scrive_su_tb_peo_bdgdef_da_Acquisizione(ambiente_, dip, inserita_da, giorno, ora, tipo, codice,
                                               nota.toString(), &inserimento_))
    throw Gia_Mostrato{};
  ++memorizzate;
  // The day, read before the punch was asked for, learns it.
  giornata(g, dip, giorno).aggiungi(secondiDi(ora), primoCarattere(tipo));
}

Esito_Riga Lettura::Elabora_Lettura(const Campi_Vista& campi, const QDate& giorno, const QTime& ora) {
  const auto giornoIso = [&giorno] { return giorno.toString(QStringLiteral("yyyy-MM-dd")); };
  QString codice = Nessun_Codice_Timbratura;

  const auto tipoLetto = Tipo_Della_Direzione(campi[3], tracciato_);
  if (!tipoLetto) {
    const bool avanti =
        domanda(QStringLiteral("La rilevazione del Badge <") + campi[5].toString() +
                QStringLiteral("> non è una scrittura valida.") + dove() + shell::ACapo +
                QStringLiteral("La scrittura verrà pertanto scartata. Prosegui nella acquisizione ?"));
    return avanti ? Esito_Riga::Continua : Esito_Riga::Ferma;
  }
  const QString& tipo = *tipoLetto;

  const bool zero_fill = c_.Rilevatore == Rilevatore_SOMEtime || c_.Rilevatore == Rilevatore_Cardolite;
  // No other badge is met before the line's punch is written: the reference stays good.
  const Badge_Letto& letto = zero_fill ? badgeLetto(zeri(campi[5])) : badgeLetto(campi[5]);
  const Corsa_Acquisizione::Dipendente_Badge& chi = letto.chi;
  if (!chi.trovato) {
    const QString numeroBadge = zero_fill ? zeri(campi[5]) : campi[5].toString();
    const bool avanti = domanda(
        QStringLiteral("Il Codice Badge <") + numeroBadge +
        QStringLiteral("> sul rilevatore non ha riscontro nella tabella <tb_cnl_dip>.") + dove() +
        shell::ACapo + QStringLiteral("La scrittura verrà pertanto scartata. Prosegui nella acquisizione ?"));
    return avanti ? Esito_Riga::Continua : Esito_Riga::Ferma;
  }
  dipendente = chi.id;
  Giornate& giornate = *letto.giornate;

  QString inserita_da;
  if (zero_fill && numero(campi[9]) > 0) {
    const Corsa_Acquisizione::Dipendente_Badge& da = badge(zeri(campi[9]));
    if (da.trovato) inserita_da = da.id;
  }

  QString tipoPresente;
  if (presente(giornate, dipendente, giorno, ora, &tipoPresente)) {
    QString lettera = tipoPresente;
    Decodifica_Tipo_Timbratura(tipoPresente, lettera);
    const bool avanti =
        domanda(QStringLiteral("La timbratura tipo <") + lettera + QStringLiteral("> del <") + giornoIso() +
                QStringLiteral("> ora <") + testoOra(ora) + QStringLiteral("> di <") + chi.nome +
                QStringLiteral("> è già presente in archivio;") + shell::ACapo +
                QStringLiteral("Verrà pertanto scartata. Prosegui nella acquisizione sullo stesso file ?"));
    return avanti ? Esito_Riga::Continua : Esito_Riga::Ferma;
  }

  const int terminale = numero(campi[6]);
  if (terminale != 0) {
    if (tipo == Timbratura_Entrata && terminale == 99) {
      // The time between the scheduled start and the real entry: an entry at the first-shift
      // start of the module in force, an exit "104" one second later, then the real entry.
      int id_modulo = 1;
      attendance::engine::Leggi_Modulo_Orario_Dip(ambiente_, dipendente, c_.Cod_Sede_Orari,
                                                  campi[0].toString(), id_modulo);
      const int settimana = giorno.dayOfWeek() % 7 + 1;
      const Riga_Memorizzata riga = Leggi_Riga(
          ambiente_,
          QStringLiteral(
              "SELECT ft_orario_e FROM tb_peo_orario WHERE fs_orario_sc = ? AND fi_orario_id = ? AND "
              "fi_orario_day = ?"),
          {c_.Cod_Sede_Orari, id_modulo, settimana});
      const std::optional<QTime> inizio =
          riga.trovata ? Ora_Del_Giorno(riga.valore(QStringLiteral("ft_orario_e"))) : std::nullopt;
      if (inizio) {
        const QTime inizio_s(inizio->hour(), inizio->minute(), 0);
        const QTime uscita(inizio_s.hour(), inizio_s.minute(), 1);
        const bool libero = inizio_s != ora && uscita != ora &&
                            !presente(giornate, dipendente, giorno, inizio_s) &&
                            !presente(giornate, dipendente, giorno, uscita);
        if (libero) {
          scrivi(giornate, dipendente, QString(), giorno, inizio_s,
                 Timbratura_Entrata + Segno_Inserita_Da_Utente, Nessun_Codice_Timbratura, campi[10]);
          scrivi(giornate, dipendente, QString(), giorno, uscita,
                 Timbratura_Uscita + Segno_Inserita_Da_Utente, QStringLiteral("104"), campi[10]);
        }
      }
    } else if (tipo == Timbratura_Entrata) {
      if (modulo(terminale)) {
        codice = campi[6].toString();
      } else if (!domanda(QStringLiteral("Il Modulo Orario <") + shell::Str(terminale) +
                          QStringLiteral(
                              "> digitato sul rilevatore non ha riscontro nella tabella <tb_peo_orariom>;") +
                          shell::ACapo +
                          QStringLiteral("Verrà pertanto ignorato. Prosegui nella acquisizione ?"))) {
        return Esito_Riga::Ferma;
      }
    } else if (tipo == Timbratura_Uscita) {
      if (const auto trovata = causale(terminale)) {
        codice = *trovata;
      } else if (!domanda(QStringLiteral("La causale <") + shell::Str(terminale) +
                          QStringLiteral(
                              "> digitato sul rilevatore non ha riscontro nella tabella <tb_peo_assb>;") +
                          shell::ACapo +
                          QStringLiteral("Verrà pertanto ignorata. Prosegui nella acquisizione ?"))) {
        return Esito_Riga::Ferma;
      }
    }
  }

  stato_.punzone(giorno, dipendente, ora);
  scrivi(giornate, dipendente, inserita_da, giorno, ora, tipo, codice, campi[10]);
  return Esito_Riga::Continua;
}

}  // namespace

QString Testo_Nessuna_Timbratura(const Corsa_Acquisizione& corsa) {
  QString testo = QStringLiteral("Non Sono state acquisite timbrature");
  for (const Corsa_Acquisizione::Righe_Non_Prese& r : corsa.nonPrese) {
    testo += shell::ACapo + QStringLiteral("- file <") + r.nome + QStringLiteral(">: ");
    if (r.scartate > 0)
      testo += QStringLiteral("n. <") + shell::Str(r.scartate) +
               QStringLiteral("> righe scartate, la prima alla riga <") + shell::Str(r.primaScartata) +
               QStringLiteral(">");
    else if (r.nelPeriodo == 0)
      testo += QStringLiteral("nessuna riga nel periodo scelto");
    else
      testo += QStringLiteral("nessuna timbratura da registrare");
  }
  return testo;
}

QString Testo_File_Non_Acquisito(const QString& nome) {
  return QStringLiteral("Il file <") + nome +
         QStringLiteral("> non è stato acquisito: nessuna timbratura del file è stata registrata.");
}

QString Testo_File_Non_Acquisito(const QString& nome, long riga) {
  if (riga < 1) return Testo_File_Non_Acquisito(nome);
  return Testo_File_Non_Acquisito(nome) + shell::ACapo +
         QStringLiteral("L'acquisizione si è fermata alla riga <") + shell::Str(riga) + QStringLiteral(">.");
}

QString Testo_File_Interrotto(const QString& nome, long riga) {
  return QStringLiteral("Acquisizione interrotta alla riga <") + shell::Str(riga) +
         QStringLiteral("> del file <") + nome +
         QStringLiteral(">: nessuna timbratura del file è stata registrata.");
}

QString Testo_Riga_Illeggibile(long numero, const QString& nome, const QString& riga) {
  return QStringLiteral("La riga <") + shell::Str(numero) + QStringLiteral("> del file <") + nome +
         QStringLiteral("> non contiene una timbratura leggibile:") + shell::ACapo + riga.left(60) +
         shell::ACapo + QStringLiteral("La scrittura verrà pertanto scartata. Prosegui nella acquisizione ?");
}

Esito_File Importa_Timbrature(platform::Ambiente& ambiente, const Contesto_Acquisizione& contesto,
                              const QString& percorso, const QString& nome, Corsa_Acquisizione& corsa) {
  platform::Host& host = ambiente.host();
  // The line being read, named when the file stops there; 0 before the first and after the last.
  long rigaLetta = 0;
  auto nonAcquisito = [&] {
    host.messageBox(Testo_File_Non_Acquisito(nome, rigaLetta), platform::mb::Information, contesto.Titolo);
    return Esito_File::Non_Acquisito;
  };
  // The file is read a line at a time: the run keeps the punches it needs, never the file's lines.
  std::optional<platform::text::LineReader> righe;
  QString riga;
  const auto illeggibile = [&] {
    // Gone since the folder was listed, a folder of that name, a file that may not be read, a disk
    // that fails the reading: the file is named with why, not as a runtime error.
    host.messageBox(shell::Motivo_File_Illeggibile(percorso) + shell::ACapo + Testo_File_Non_Acquisito(nome),
                    platform::mb::Information, contesto.Titolo);
    return Esito_File::Non_Acquisito;
  };
  bool primaRiga = false;
  try {
    righe.emplace(percorso);
    primaRiga = righe->next(riga);
  } catch (const std::exception&) {
    return illeggibile();
  }
  if (!primaRiga) return Esito_File::Acquisito;
  const int tracciato = Tracciato_Del_File(contesto.Rilevatore, riga);
  if (tracciato < Rilevatore_SOMEtime || tracciato > Rilevatore_Gong) {
    host.messageBox(
        QStringLiteral("Il file <") + nome +
            QStringLiteral("> non è nel formato previsto per il rilevatore. Impossibile acquisirlo"),
        platform::mb::Information, contesto.Titolo);
    return Esito_File::Non_Riconosciuto;
  }

  // Long work: the reading tells how far it is (in kilobytes of the file), and the person may stop it.
  const platform::WorkScope lavoro(host, contesto.Titolo);
  Stato_Lettura stato(contesto.Stato, nome);
  Lettura lettura(ambiente, contesto, corsa, nome, tracciato, stato);
  Corsa_Acquisizione::Righe_Non_Prese scarto{nome};
  QString ult_dt = corsa.Ult_Dt_R;
  QString ult_dip = corsa.Ult_Dip;
  const int kilobyte = int(std::clamp<qint64>(righe->size() >> 10, 1, INT_MAX));
  Campi_Vista campi;
  const QStringView dal(contesto.Dt_In_R);
  const QStringView al(contesto.Dt_Fi_R);
  QStringView ultimaData(ult_dt);
  try {
    platform::db::TransactionScope transazione(ambiente.connessione());
    for (qsizetype i = 0;; ++i) {
      if (i > 0) {
        bool altra = false;
        try {
          altra = righe->next(riga);
        } catch (const platform::Errore&) {
          transazione.rollback();
          stato.mostra();
          return illeggibile();
        }
        if (!altra) break;
      }
      if (i % kRigheAvanzamento == 0) {
        host.progress(int(std::min<qint64>(righe->position() >> 10, kilobyte)), kilobyte,
                      QStringLiteral("Acquisizione Timbrature in Corso da file <") + nome + QLatin1Char('>'));
        stato.dovuto();
        if (platform::long_work::stopRequested(host)) {
          transazione.rollback();
          stato.mostra();
          host.messageBox(Testo_File_Interrotto(nome, static_cast<long>(i + 1)), platform::mb::Information,
                          contesto.Titolo);
          return Esito_File::Interrotto;
        }
      }
      rigaLetta = static_cast<long>(i + 1);
      const QStringView vista(riga);
      if (vista.trimmed().isEmpty()) continue;
      if (!Taglia_Riga_Timbratura(vista, tracciato, campi)) continue;
      const std::optional<QDate> giorno = Data_Del_Campo(campi[0]);
      const std::optional<QTime> ora = Ora_Del_Campo(campi[2]);
      if (!giorno || !ora) {
        stato.mostra();
        if (host.messageBox(Testo_Riga_Illeggibile(static_cast<long>(i + 1), nome, riga), platform::mb::YesNo,
                            Titolo_Acquisizione) == platform::mb::Yes) {
          scarto.scartata(rigaLetta);
          continue;
        }
        transazione.rollback();
        return nonAcquisito();
      }
      const QStringView data = campi[0];
      if (data.compare(dal) < 0 || data.compare(al) > 0) continue;
      ++scarto.nelPeriodo;
      lettura.riga = rigaLetta;
      const long primaDellaRiga = lettura.memorizzate;
      stato.data(data);
      if (lettura.Elabora_Lettura(campi, *giorno, *ora) == Esito_Riga::Ferma) {
        transazione.rollback();
        return nonAcquisito();
      }
      if (lettura.memorizzate == primaDellaRiga) scarto.scartata(rigaLetta);
      if (data.compare(ultimaData) > 0) {
        ult_dt = data.toString();
        ultimaData = ult_dt;
        ult_dip = lettura.dipendente;
      }
    }
    stato.mostra();
    rigaLetta = 0;
    transazione.commit();
  } catch (const Gia_Mostrato&) {
    return nonAcquisito();
  } catch (const platform::db::DatabaseInUse&) {
    // Given up at another workstation's lock (or "Interrompi" during the wait): as a stop, this file
    // stores nothing, and the run ends with what the files before it stored.
    stato.mostra();
    host.messageBox(Testo_File_Interrotto(nome, std::max(1L, rigaLetta)), platform::mb::Information,
                    contesto.Titolo);
    return Esito_File::Interrotto;
  } catch (const std::exception& e) {
    stato.mostra();
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Elabora_Lettura"), e);
    return nonAcquisito();
  }
  corsa.N_Ril += lettura.memorizzate;
  if (lettura.memorizzate == 0) corsa.nonPrese.push_back(scarto);
  corsa.Ult_Dt_R = ult_dt;
  corsa.Ult_Dip = ult_dip;
  return Esito_File::Acquisito;
}

bool Scrivi_Ultima_Acquisizione(platform::Ambiente& ambiente, const QString& data,
                                const QString& dipendente) {
  platform::db::Connessione& db = ambiente.connessione();
  try {
    platform::db::TransactionScope transazione(db);
    const int righe = db.execute(
        QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_ult_dt = ?, fs_parm_ult_dip = ? WHERE "
                       "fs_parm_id = '0001'"),
        {QDate::fromString(data, QStringLiteral("yyyyMMdd")), dipendente});
    transazione.commit();
    return righe > 0;
  } catch (const platform::db::DatabaseInUse&) {
    // The person was told of the lock and gave up: the date stays as it was.
    return false;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Scrivi_Parametri_Orario"), e);
    return false;
  }
}

QString Nome_Rinominato(const QString& nome, const QString& dt_fi_r) {
  const qsizetype punto = nome.indexOf(QLatin1Char('.'));
  if (punto < 0) return nome + QLatin1Char('_') + dt_fi_r;
  return nome.left(punto) + QLatin1Char('_') + dt_fi_r + nome.mid(punto);
}

bool Verifica_Esistenza_file(platform::Ambiente& ambiente, const QString& titolo, const QString& percorso) {
  // Only whether the file holds a line is looked at: its first two lines are enough, and only they
  // are read.
  return Verifica_Esistenza_file(ambiente, titolo, percorso, [](const QString& p) {
    platform::text::LineReader righe(p);
    QStringList prime;
    for (QString riga; prime.size() < 2 && righe.next(riga);) prime << riga;
    return prime;
  });
}

bool Verifica_Esistenza_file(platform::Ambiente& ambiente, const QString& titolo, const QString& percorso,
                             const std::function<QStringList(const QString&)>& leggi) {
  const QString nome = shell::Percorso_Nativo(ambiente, percorso);
  // The drive conditions in this check's own words.
  output::Testi_Disco testi;
  testi.assente = QStringLiteral("Inserire il disco nell' unità A");
  platform::Host& host = ambiente.host();
  if (!QFileInfo(percorso).isFile()) {
    host.messageBox(QStringLiteral("Non esiste il file ") + nome + QStringLiteral(". Impossibile proseguire"),
                    platform::mb::Information, titolo);
    return false;
  }
  QStringList righe;
  try {
    if (!output::Scrivi_Con_Riprova(host, titolo, testi, {}, [&] { righe = leggi(percorso); })) return false;
  } catch (const platform::Errore& e) {
    host.beep();
    host.messageBox(QStringLiteral("Si è verificato l'errore ") + shell::Str(e.numero()) +
                        QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva"),
                    platform::mb::Information, titolo);
    return false;
  }
  if (righe.isEmpty() || (righe.size() == 1 && righe.first().isEmpty())) {
    host.messageBox(QStringLiteral("Il file <") + nome + QStringLiteral("> è vuoto. Impossibile proseguire"),
                    platform::mb::Information, titolo);
    return false;
  }
  return true;
}

}  // namespace attendance::gestione
