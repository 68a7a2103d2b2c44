#include "attendance/punches/acquisizione.h"

#include "attendance/engine/moduli.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/righe.h"
#include "attendance/timbrature.h"
#include "output/riprova_disco.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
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
#include <QPair>
#include <QTime>

#include <algorithm>
#include <climits>
#include <optional>

namespace attendance::gestione {

namespace {

// A failure already shown to the person: the file is given up without another error message.
struct Gia_Mostrato {};

enum class Esito_Riga { Continua, Ferma };

class Lettura {
 public:
  Lettura(platform::Ambiente& ambiente, const Contesto_Acquisizione& c, Corsa_Acquisizione& corsa,
          const QString& nome, int tracciato)
      : ambiente_(ambiente), c_(c), corsa_(corsa), nome_(nome), tracciato_(tracciato) {}

  // The line's fields, its day and time already read from them.
  Esito_Riga Elabora_Lettura(const Campi_Riga& campi, const QDate& giorno, const QTime& ora);

  QString dipendente;  // the employee of the last line whose badge was found
  long memorizzate = 0;
  long riga = 0;  // the line being processed, from 1, named by the questions on a line

 private:
  bool domanda(const QString& testo) {
    return ambiente_.host().messageBox(testo, platform::mb::YesNo, Titolo_Acquisizione) == platform::mb::Yes;
  }
  // Where the line of a question is: a damaged file shows as many of them, each to be found.
  QString dove() const {
    return shell::ACapo + QStringLiteral("(riga <") + shell::Str(riga) + QStringLiteral("> del file <") +
           nome_ + QStringLiteral(">)");
  }
  const Corsa_Acquisizione::Dipendente_Badge& badge(const QString& numero);
  bool modulo(int numero);
  std::optional<QString> causale(int numero);
  bool presente(const QString& dip, const QDate& giorno, const QTime& ora, QString* tipo = nullptr);
  void scrivi(const QString& dip, const QString& inserita_da, const QDate& giorno, const QTime& ora,
              const QString& tipo, const QString& codice, const QString& nota);
  // The kind of each punch of an employee's day by its time of day in seconds: the stored ones,
  // read the first time the day is asked for, and those this file writes.
  // The kind is its first character, a null one for none: a day may hold many punches.
  using Punzoni_Giorno = QHash<int, QChar>;
  Punzoni_Giorno& giornata(const QString& dip, const QDate& giorno);

  platform::Ambiente& ambiente_;
  const Contesto_Acquisizione& c_;
  Corsa_Acquisizione& corsa_;
  QString nome_;
  int tracciato_;
  QHash<QPair<QString, qint64>, Punzoni_Giorno> giornate_;
  // The insert of the punches, made ready by the first.
  platform::db::Comando inserimento_;
  // The day asked for last, which the punch written next is nearly always of: found again without
  // a look-up. It stays where it is until another day is added.
  QPair<QString, qint64> ultimaChiave_;
  Punzoni_Giorno* ultima_ = nullptr;
};

QString testoOra(const QTime& t) {
  return t.toString(QStringLiteral("HH:mm:ss"));
}

// The numeric value of a text as a whole number: leading blanks and zeros aside, 0 for no number.
int numero(const QString& testo) {
  bool ok = false;
  const int n = testo.trimmed().toInt(&ok);
  return ok ? n : 0;
}

QString zeri(const QString& campo) {
  return (QStringLiteral("00000") + campo.trimmed()).right(5);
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

Lettura::Punzoni_Giorno& Lettura::giornata(const QString& dip, const QDate& giorno) {
  const QPair<QString, qint64> chiave(dip, giorno.toJulianDay());
  if (ultima_ != nullptr && ultimaChiave_ == chiave) return *ultima_;
  if (const auto it = giornate_.find(chiave); it != giornate_.end()) {
    ultimaChiave_ = chiave;
    ultima_ = &*it;
    return *it;
  }
  Punzoni_Giorno punzoni;
  // Read a row at a time: a day may hold many.
  ambiente_.connessione().forEachRow(
      QStringLiteral("SELECT ft_bdgdef_hour, fs_bdgdef_eu FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND "
                     "fd_bdgdef_day = ?"),
      {dip, giorno}, [&punzoni](const platform::db::Row& r) {
        const int secondi = secondiDi(Ora_Del_Giorno(r.valueAt(0)).value_or(QTime(0, 0)));
        // Two stored at the same time of day: the first read answers, as it always did.
        if (!punzoni.contains(secondi))
          punzoni.insert(secondi, primoCarattere(platform::text::valueToText(r.valueAt(1))));
      });
  ultimaChiave_ = chiave;
  ultima_ = &*giornate_.insert(chiave, punzoni);
  return *ultima_;
}

// A stored punch of the employee, day and time of day (whatever the date part of the stored time),
// or one of the same file: found by its time in the day's punches, read once.
bool Lettura::presente(const QString& dip, const QDate& giorno, const QTime& ora, QString* tipo) {
  const Punzoni_Giorno& punzoni = giornata(dip, giorno);
  const auto it = punzoni.constFind(secondiDi(ora));
  if (it == punzoni.cend()) return false;
  if (tipo != nullptr) *tipo = it->isNull() ? QString() : QString(*it);
  return true;
}

void Lettura::scrivi(const QString& dip, const QString& inserita_da, const QDate& giorno, const QTime& ora,
                     const QString& tipo, const QString& codice, const QString& nota) {
  if (!Scrive_su_tb_peo_bdgdef_da_Acquisizione(ambiente_, dip, inserita_da, giorno, ora, tipo, codice, nota,
                                               &inserimento_))
    throw Gia_Mostrato{};
  ++memorizzate;
  // A day already read learns the punch; one read later finds it in the table.
  const QPair<QString, qint64> chiave(dip, giorno.toJulianDay());
  Punzoni_Giorno* punzoni = nullptr;
  if (ultima_ != nullptr && ultimaChiave_ == chiave) {
    punzoni = ultima_;
  } else if (const auto it = giornate_.find(chiave); it != giornate_.end()) {
    punzoni = &*it;
  }
  if (punzoni != nullptr && !punzoni->contains(secondiDi(ora)))
    punzoni->insert(secondiDi(ora), primoCarattere(tipo));
}

Esito_Riga Lettura::Elabora_Lettura(const Campi_Riga& campi, const QDate& giorno, const QTime& ora) {
  const QString& data = campi[0];
  const auto giornoIso = [&giorno] { return giorno.toString(QStringLiteral("yyyy-MM-dd")); };
  QString codice = Nessun_Codice_Timbratura;

  const auto tipoLetto = Tipo_Della_Direzione(campi[3], tracciato_);
  if (!tipoLetto) {
    const bool avanti =
        domanda(QStringLiteral("La rilevazione del Badge <") + campi[5] +
                QStringLiteral("> non è una scrittura valida.") + dove() + shell::ACapo +
                QStringLiteral("La scrittura verrà pertanto scartata. Prosegui nella acquisizione ?"));
    return avanti ? Esito_Riga::Continua : Esito_Riga::Ferma;
  }
  QString tipo = *tipoLetto;

  const bool zero_fill = c_.Rilevatore == Rilevatore_SOMEtime || c_.Rilevatore == Rilevatore_Cardolite;
  const QString numeroBadge = zero_fill ? zeri(campi[5]) : campi[5];
  const Corsa_Acquisizione::Dipendente_Badge chi = badge(numeroBadge);
  if (!chi.trovato) {
    const bool avanti = domanda(
        QStringLiteral("Il Codice Badge <") + numeroBadge +
        QStringLiteral("> sul rilevatore non ha riscontro nella tabella <tb_cnl_dip>.") + dove() +
        shell::ACapo + QStringLiteral("La scrittura verrà pertanto scartata. Prosegui nella acquisizione ?"));
    return avanti ? Esito_Riga::Continua : Esito_Riga::Ferma;
  }
  dipendente = chi.id;

  QString inserita_da;
  if (zero_fill && numero(campi[9]) > 0) {
    const Corsa_Acquisizione::Dipendente_Badge da = badge(zeri(campi[9]));
    if (da.trovato) inserita_da = da.id;
  }

  QString tipoPresente;
  if (presente(dipendente, giorno, ora, &tipoPresente)) {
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
      attendance::engine::Leggi_Modulo_Orario_Dip(ambiente_, dipendente, c_.Cod_Sede_Orari, data, id_modulo);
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
        const bool libero = inizio_s != ora && uscita != ora && !presente(dipendente, giorno, inizio_s) &&
                            !presente(dipendente, giorno, uscita);
        if (libero) {
          scrivi(dipendente, QString(), giorno, inizio_s, Timbratura_Entrata + Segno_Inserita_Da_Utente,
                 Nessun_Codice_Timbratura, campi[10]);
          scrivi(dipendente, QString(), giorno, uscita, Timbratura_Uscita + Segno_Inserita_Da_Utente,
                 QStringLiteral("104"), campi[10]);
        }
      }
    } else if (tipo == Timbratura_Entrata) {
      if (modulo(terminale)) {
        codice = campi[6];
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

  if (c_.Stato)
    c_.Stato(QStringLiteral("Acquisizione Timbrature in Corso da file <") + nome_ +
             QStringLiteral("> Data <") + giornoIso() + QStringLiteral("> Dip <") + dipendente +
             QStringLiteral("> Ora <") + testoOra(ora) + QStringLiteral(">"));
  scrivi(dipendente, inserita_da, giorno, ora, tipo, codice, campi[10]);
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

namespace {
// How often a file's reading tells how far it is and looks whether the person asked to stop.
constexpr qsizetype kRigheAvanzamento = 500;
}  // namespace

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
  Lettura lettura(ambiente, contesto, corsa, nome, tracciato);
  Corsa_Acquisizione::Righe_Non_Prese scarto{nome};
  QString ult_dt = corsa.Ult_Dt_R;
  QString ult_dip = corsa.Ult_Dip;
  const int kilobyte = int(std::clamp<qint64>(righe->size() >> 10, 1, INT_MAX));
  try {
    platform::db::TransactionScope transazione(ambiente.connessione());
    for (qsizetype i = 0;; ++i) {
      if (i > 0) {
        bool altra = false;
        try {
          altra = righe->next(riga);
        } catch (const platform::Errore&) {
          transazione.rollback();
          return illeggibile();
        }
        if (!altra) break;
      }
      if (i % kRigheAvanzamento == 0) {
        host.progress(int(std::min<qint64>(righe->position() >> 10, kilobyte)), kilobyte,
                      QStringLiteral("Acquisizione Timbrature in Corso da file <") + nome + QLatin1Char('>'));
        if (platform::long_work::stopRequested(host)) {
          transazione.rollback();
          host.messageBox(Testo_File_Interrotto(nome, static_cast<long>(i + 1)), platform::mb::Information,
                          contesto.Titolo);
          return Esito_File::Interrotto;
        }
      }
      rigaLetta = static_cast<long>(i + 1);
      if (riga.trimmed().isEmpty()) continue;
      const auto campi = Leggi_Riga_Timbratura(riga, tracciato);
      if (!campi) continue;
      const std::optional<QDate> giorno = Data_Del_Campo((*campi)[0]);
      const std::optional<QTime> ora = Ora_Del_Campo((*campi)[2]);
      if (!giorno || !ora) {
        if (host.messageBox(Testo_Riga_Illeggibile(static_cast<long>(i + 1), nome, riga), platform::mb::YesNo,
                            Titolo_Acquisizione) == platform::mb::Yes) {
          scarto.scartata(rigaLetta);
          continue;
        }
        transazione.rollback();
        return nonAcquisito();
      }
      const QString& data = (*campi)[0];
      if (data < contesto.Dt_In_R || data > contesto.Dt_Fi_R) continue;
      ++scarto.nelPeriodo;
      lettura.riga = rigaLetta;
      const long primaDellaRiga = lettura.memorizzate;
      if (contesto.Stato)
        contesto.Stato(QStringLiteral("Acquisizione Timbrature in Corso da file <") + nome +
                       QStringLiteral("> Data <") + data + QStringLiteral(">"));
      if (lettura.Elabora_Lettura(*campi, *giorno, *ora) == Esito_Riga::Ferma) {
        transazione.rollback();
        return nonAcquisito();
      }
      if (lettura.memorizzate == primaDellaRiga) scarto.scartata(rigaLetta);
      if (data > ult_dt) {
        ult_dt = data;
        ult_dip = lettura.dipendente;
      }
    }
    rigaLetta = 0;
    transazione.commit();
  } catch (const Gia_Mostrato&) {
    return nonAcquisito();
  } catch (const platform::db::DatabaseInUse&) {
    // Given up at another workstation's lock (or "Interrompi" during the wait): as a stop, this file
    // stores nothing, and the run ends with what the files before it stored.
    host.messageBox(Testo_File_Interrotto(nome, std::max(1L, rigaLetta)), platform::mb::Information,
                    contesto.Titolo);
    return Esito_File::Interrotto;
  } catch (const std::exception& e) {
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
