#include "attendance/engine/giornata.h"

#include "attendance/engine/calendario.h"
#include "attendance/engine/caricamento.h"
#include "attendance/engine/codici.h"
#include "attendance/engine/conteggio.h"
#include "attendance/engine/letture.h"
#include "attendance/engine/moduli.h"
#include "attendance/engine/testi.h"
#include "attendance/ora_del_giorno.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace attendance::engine {

namespace {

void mostraErroreGiornata(platform::Ambiente& ambiente, const QString& nome, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + nome + shell::ACapo +
                                 shell::Str(errore ? errore->numero() : shell::Errore_Interno) +
                                 QLatin1Char('-') +
                                 (errore ? errore->descrizione() : QString::fromUtf8(e.what())),
                             platform::mb::Critical);
}

bool nessunCodice(const QString& codice) {
  return codice.isEmpty() || codice == QStringLiteral("0000") || codice == QStringLiteral("00");
}

bool flessibile(const Stato_QVORSTFP& s) {
  return s.Desc_Modulo_Orario.startsWith(QLatin1Char('1'));
}

// A clock text compared as the number of its first five characters (08.30 as 8.3).
double numero(const QString& orologio) {
  return Val(QStringView(orologio).left(5));
}

// Reads the module into Desc_Modulo_Orario, keeping its tail.
void leggiCoda(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int modulo, int* be = nullptr,
               int* bu = nullptr) {
  QString id = QString::number(modulo);
  int ok = 0, e = 0, u = 0;
  QString descrizione = s.Desc_Modulo_Orario;
  Leggi_Id_Modulo_Orario(ambiente, s, s.Cod_Sede_Orari, id, ok, descrizione, e, u);
  s.Desc_Modulo_Orario = descrizione.mid(38);
  if (be) *be = e;
  if (bu) *bu = u;
}

QString dataVideoDelGiorno(const QDate& d) {
  return Data_Video(d);
}

bool tipoDiPeriodo(const QString& tipo) {
  return tipo == QStringLiteral("U") || tipo == QStringLiteral("T") || tipo == QStringLiteral("Z") ||
         tipo == QStringLiteral("X");
}

void messaggioCodice(platform::Ambiente& ambiente, const QString& codice, const QString& data,
                     const QString& nome) {
  ambiente.host().messageBox(QStringLiteral("Il codice <") + codice +
                                 QStringLiteral("> sulla uscita del giorno <") + data +
                                 QStringLiteral("> di <") + nome + QStringLiteral("> Non Esiste.") +
                                 shell::ACapo + QStringLiteral("Controllare da Gestione Timbrature"),
                             platform::mb::Information, Titolo_Stampa_Fogli_Presenza);
}

// One absence of an employee: first and last day (yyyymmdd) and its code.
struct Assenza_Letta {
  QString inizio;
  QString fine;
  QString codice;
};

// Inside a run, each employee's absences as read, latest first.
struct Assenze_Della_Corsa {
  QHash<QString, std::vector<Assenza_Letta>> assenze;
};

// The code of the absence covering `data` (yyyymmdd), "" when none does.
QString assenzaDelGiorno(const std::vector<Assenza_Letta>& righe, const QString& data) {
  for (const Assenza_Letta& a : righe) {
    if (a.fine.isEmpty() || a.inizio.isEmpty()) continue;
    if (data > a.fine) return QString();
    if (data < a.inizio) continue;
    return a.codice;
  }
  return QString();
}

}  // namespace

QString Riga_Timbratura(const QString& orologio, const QString& tipo, const QString& codice) {
  // The code right-aligned in four places: its last four characters, or spaces before a shorter one.
  QString riga;
  riga.reserve(orologio.size() + 7);
  riga += orologio;
  riga += QLatin1Char('|');
  riga += QStringView(tipo).left(1);
  riga += QLatin1Char('|');
  if (codice.size() < 4) riga += QString(4 - codice.size(), QLatin1Char(' '));
  riga += QStringView(codice).right(4);
  return riga;
}

void Leggi_Assenza_Dip(platform::Ambiente& ambiente, const QString& dipendente, const QString& data,
                       QString& assenza) {
  assenza.clear();
  try {
    // Inside a run an employee's absences are read once: every day of the months before the printed
    // one asks for them.
    auto* corsa = output::memo_letture(ambiente).dellaCorsa<Assenze_Della_Corsa>();
    if (corsa) {
      if (const auto it = corsa->assenze.constFind(dipendente); it != corsa->assenze.constEnd()) {
        assenza = assenzaDelGiorno(it.value(), data);
        return;
      }
    }
    auto memoria = Righe_Della_Corsa(
        ambiente,
        QStringLiteral(
            "SELECT fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_assen FROM tb_per_assdip "
            "ORDER BY fs_assdip_dip_id, fd_assdip_dt_end DESC, fd_assdip_dt_ini DESC"),
        QStringLiteral("tb_per_assdip"), {"fs_assdip_dip_id"}, {dipendente});
    platform::db::Recordset rs =
        memoria ? std::move(*memoria)
                : ambiente.connessione().query(
                      QStringLiteral(
                          "SELECT fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_assen FROM tb_per_assdip "
                          "WHERE fs_assdip_dip_id = ? ORDER BY fd_assdip_dt_end DESC, fd_assdip_dt_ini DESC"),
                      {dipendente});
    std::vector<Assenza_Letta> righe;
    for (; !rs.eof(); rs.moveNext())
      righe.push_back({Data_Otto_Cifre(rs.value(QStringLiteral("fd_assdip_dt_ini"))),
                       Data_Otto_Cifre(rs.value(QStringLiteral("fd_assdip_dt_end"))),
                       rs.text(QStringLiteral("fs_assdip_assen"))});
    assenza = assenzaDelGiorno(righe, data);
    if (corsa) corsa->assenze.insert(dipendente, std::move(righe));
  } catch (const std::exception& e) {
    mostraErroreGiornata(ambiente, QStringLiteral("Leggi_Assenza_Dip"), e);
  }
}

void Calcola_Comporto(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int& modulo, int giorno_settimana,
                      int punt, int n_ro, QString& timbr_e, QString& timbr_u, const QString& tp_uscita,
                      int blocco_e, int blocco_u) {
  try {
    bool entrata = punt == 1;
    QString giudicato = entrata ? timbr_e : timbr_u;
    const QString entrataOriginale = timbr_e;
    if (modulo == 0) modulo = 1;
    const bool flex = flessibile(s);
    for (int passaggio = 0; passaggio < 2; ++passaggio) {
      QString riferimento;
      if (!flex) {
        int salta = 0;
        Leggi_Id_tb_peo_orario(ambiente, s.Cod_Sede_Orari, modulo, giorno_settimana,
                               entrata ? QStringLiteral("E") : QStringLiteral("U"), giudicato, salta,
                               riferimento);
      } else {
        if (punt != 1 && punt != n_ro - 1) return;
        const int m = static_cast<int>(Val(QStringView(giudicato).mid(3, 2)));
        const int h = static_cast<int>(Val(QStringView(giudicato).left(2)));
        if (m >= 45)
          riferimento = QStringLiteral("%1.00.00").arg(h + 1, 2, 10, QLatin1Char('0'));
        else if (m <= 15)
          riferimento = QStringLiteral("%1.00.00").arg(h, 2, 10, QLatin1Char('0'));
        else
          riferimento = giudicato;
      }
      // Without a scheduled time for this side the judged time stays as it is.
      if (!riferimento.isEmpty()) {
        const int mt = Minuti_Orologio(giudicato);
        const int mr = Minuti_Orologio(riferimento);
        if (entrata) {
          if (blocco_e == 1) {
            if (mt < mr) timbr_e = riferimento;
          } else if (s.Min_Comporto > 0) {
            if (mr - mt > 0 && mr - mt <= 15) {
              if (numero(riferimento) < numero(timbr_u)) timbr_e = riferimento;
            } else if (mt - mr > 0 && mt - mr <= s.Min_Comporto) {
              timbr_e = riferimento;
            }
          }
        } else if (!tipoDiPeriodo(tp_uscita)) {
          if (blocco_u == 1) {
            if (numero(timbr_e) < numero(riferimento) && mt > mr) timbr_u = riferimento;
          } else if (s.Min_Comporto > 0) {
            if (std::abs(mr - mt) <= s.Min_Comporto && mt < mr)
              timbr_u = riferimento;
            else if (mt - mr > 0 && mt - mr <= 15)
              timbr_u = riferimento;
          }
        }
      }
      if (passaggio == 0 && punt == 1 && n_ro == 2) {
        entrata = false;
        giudicato = timbr_u;
        continue;
      }
      break;
    }
    if (!entrata) return;
    // The first pair of a day of several: its exit against the scheduled exit of its shift.
    QString riferimento;
    int salta = 0;
    Leggi_Id_tb_peo_orario(ambiente, s.Cod_Sede_Orari, modulo, giorno_settimana, QStringLiteral("U"),
                           entrataOriginale, salta, riferimento);
    if (riferimento.isEmpty()) return;
    const int mr = Minuti_Orologio(riferimento);
    const int mt = Minuti_Orologio(timbr_u);
    if (blocco_u == 1) {
      if (mt > mr) timbr_u = riferimento;
    } else if ((std::abs(mr - mt) <= s.Min_Comporto && mt < mr) || (mt - mr > 0 && mt - mr <= 15)) {
      timbr_u = riferimento;
    }
  } catch (const std::exception& e) {
    mostraErroreGiornata(ambiente, QStringLiteral("Calcola_Comporto"), e);
  }
}

void Calcola_Scostamento(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int gg, int& modulo, int tp_agg,
                         int tot_ser_gg, int giorno_settimana, const QString& assenza, int festivo,
                         const QString& prima_timbr) {
  try {
    if (modulo == 0) modulo = 1;
    if (tot_ser_gg == 0) return;
    const bool flex = flessibile(s);
    int previsti = 0;
    if (!flex) {
      Leggi_Orario_Giornaliero(ambiente, s.Cod_Sede_Orari, modulo, giorno_settimana, prima_timbr, previsti);
    } else {
      int media = 0;
      if (!Calcola_Orario_Medio_Giornaliero(giorno_settimana, s.Desc_Modulo_Orario, media, previsti) &&
          s.Segnalati.insert(QStringLiteral("scostamento|") + QString::number(modulo)).second)
        mostraErroreGiornata(ambiente, QStringLiteral("Calcola_Scostamento"),
                             platform::Errore(platform::codici::DivisionePerZero));
    }
    const int scostamento =
        !assenza.isEmpty() || festivo != 0 || previsti == 0 ? tot_ser_gg : tot_ser_gg - previsti;
    if (scostamento == 0) return;
    if (tp_agg == 0 && (gg < 1 || gg > 31)) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
    if (scostamento > 0) {
      if (tp_agg == 0) {
        s.Minuti_Giorno[gg][Col_Scostamento] = scostamento;
        s.Minuti_Giorno[gg][Col_Recuperi] += scostamento;
      } else {
        s.Progressivi_Mese[Col_Recuperi] += scostamento;
      }
      return;
    }
    if (tp_agg == 0) {
      s.Minuti_Giorno[gg][Col_Scostamento] = scostamento;
      if (flex)
        s.Minuti_Giorno[gg][Col_Recuperi] += scostamento;
      else
        s.Minuti_Giorno[gg][Col_Permessi_Da_Recuperare] += -scostamento;
    } else {
      if (flex)
        s.Progressivi_Mese[Col_Recuperi] += scostamento;
      else
        s.Progressivi_Mese[Col_Permessi_Da_Recuperare] += -scostamento;
    }
  } catch (const std::exception& e) {
    mostraErroreGiornata(ambiente, QStringLiteral("Calcola_Scostamento"), e);
  }
}

void Controllo_x_Orario_Flessibile(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int decr, int incr,
                                   const QString& dt_ini, const QString& dt_fin) {
  const int primo = dt_ini.left(2).toInt() - decr;
  const int ultimo = dt_fin.left(2).toInt() + incr;
  for (int i = primo; i >= ultimo; --i) {
    try {
      const QString data = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) + dt_ini.right(8);
      const QString otto = shell::RovesciaData(data);
      const bool prima = otto < s.Dt_In_R;
      int giornoSettimana = 0, festivo = 0;
      QString assenza;
      if (prima) {
        const QDate d = Data_Da_Video(data);
        if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
        giornoSettimana = d.dayOfWeek() % 7 + 1;
        festivo = Verifica_Se_Festivo(s, data);
        Leggi_Assenza_Dip(ambiente, s.fs_dip_id, otto, assenza);
      } else {
        if (i < 1 || i > 31) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
        giornoSettimana = s.Calendario_Mese[i].giorno_settimana;
        festivo = s.Calendario_Mese[i].festivo;
        assenza = s.Assenza_Giorno[i];
      }
      if (!assenza.isEmpty() || festivo != 0) continue;
      // The day's own module decides whether the day is a working one.
      int modulo = 0;
      if (prima)
        Leggi_Modulo_Orario_Dip(ambiente, s.fs_dip_id, s.Cod_Sede_Orari, otto, modulo);
      else
        modulo = s.Modulo_Giorno[i];
      leggiCoda(ambiente, s, modulo);
      if (s.Desc_Modulo_Orario.isEmpty()) return;
      if (s.Desc_Modulo_Orario.mid(giornoSettimana, 1) == QStringLiteral("n")) continue;
      int media = 0, minuti = 0;
      if (!Calcola_Orario_Medio_Giornaliero(giornoSettimana, s.Desc_Modulo_Orario, media, minuti)) {
        if (s.Segnalati.insert(QStringLiteral("flessibile|") + QString::number(modulo)).second)
          shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Controllo_x_Orario_Flessibile"),
                                   platform::Errore(platform::codici::DivisionePerZero));
        continue;
      }
      if (prima)
        s.Progressivi_Mese[Col_Recuperi] -= minuti;
      else
        s.Minuti_Giorno[i][Col_Recuperi] -= minuti;
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Controllo_x_Orario_Flessibile"), e);
    }
  }
}

void Elabora_giorno(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int& ok, std::vector<QString> lt,
                    const QString& data, const QString& nome) {
  ok = 0;
  const int n = static_cast<int>(lt.size());
  if (n < 1) return;
  try {
    const int gg = QStringView(data).left(2).toInt();
    if (n % 2 == 1) {
      if (!s.Incoerenze)
        ambiente.host().messageBox(
            QStringLiteral("Il numero di timbrature del giorno <") + data + QStringLiteral("> di <") + nome +
                QStringLiteral("> è incoerente.") + shell::ACapo +
                QStringLiteral("Il giorno non verrà elaborato; Controllare da Gestione "
                               "Timbrature"),
            platform::mb::Information, Titolo_Stampa_Fogli_Presenza);
      ok = 1;
      return;
    }
    const QString otto = shell::RovesciaData(data);
    const int soloTot = otto < s.Dt_In_R ? 1 : 0;
    int giornoSettimana = 0, modulo = 0, festivo = 0;
    QString assenza;
    if (soloTot == 1) {
      const QDate d = Data_Da_Video(data);
      giornoSettimana = d.dayOfWeek() % 7 + 1;
      Leggi_Modulo_Orario_Dip(ambiente, s.fs_dip_id, s.Cod_Sede_Orari, otto, modulo);
      Leggi_Assenza_Dip(ambiente, s.fs_dip_id, otto, assenza);
      festivo = Verifica_Se_Festivo(s, data);
    } else {
      if (gg < 1 || gg > 31) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
      giornoSettimana = s.Calendario_Mese[gg].giorno_settimana;
      modulo = s.Modulo_Giorno[gg];
      assenza = s.Assenza_Giorno[gg];
      festivo = s.Calendario_Mese[gg].festivo;
    }

    if (!assenza.isEmpty()) {
      QString descrizione, totale;
      Leggi_Id_Tipo_Assenza(ambiente, s, assenza, descrizione, totale);
      ok = 1;
      const int posti = static_cast<int>(s.Totali_Assenze_da_Conteggiare.size()) / 5;
      for (int i = 0; i < posti; ++i) {
        if (!totale.isEmpty() && s.Totali_Assenze_da_Conteggiare.mid(5 * i, 5).trimmed() == totale) {
          ok = 0;
          lt.back() = lt.back().left(11) + QStringLiteral("0000");
          break;
        }
      }
      if (ok == 1) return;
    }

    int totServizio = 0;
    int bloccoE = 0, bloccoU = 0;
    const auto contaTratto = [&](int punt, const QString& codice, const QString& tipo) {
      QString t1 = lt[punt - 1].left(8);
      QString t2 = lt[punt].left(8);
      if (numero(t1) == numero(t2)) return;
      const bool flex = flessibile(s);
      if (bloccoE + bloccoU > 0 || (!flex && s.Min_Comporto != 0) ||
          (flex && s.Min_Comporto != 0 && s.Flg_Comp_su_Fless))
        Calcola_Comporto(ambiente, s, modulo, giornoSettimana, punt, n, t1, t2, tipo, bloccoE, bloccoU);
      Conta_Scrittura(ambiente, s, soloTot, gg, codice, tipo, Calcola_Durata(t1, t2), totServizio);
    };

    // Slots of four characters, their number rounded half to even.
    const int postiIgnorati = static_cast<int>(std::nearbyint(s.Permessi_Da_Ignorare.size() / 4.0));
    for (int punt = 1; punt <= n - 1; ++punt) {
      QString codice, tipo;
      if (punt == 1) {
        codice = lt[0].mid(11).trimmed();
        if (!nessunCodice(codice) && static_cast<int>(Val(codice)) != 0) {
          modulo = static_cast<int>(Val(codice));
          if (soloTot == 0) s.Modulo_Giorno[gg] = modulo;
        }
        leggiCoda(ambiente, s, modulo, &bloccoE, &bloccoU);
      }
      if (punt % 2 == 0) {
        codice = lt[punt - 1].mid(11).trimmed();
        for (int i = 0; i < postiIgnorati; ++i)
          if (s.Permessi_Da_Ignorare.mid(4 * i, 4) == codice) codice = QStringLiteral("0000");
        if (nessunCodice(codice)) continue;
        int nonTrovato = 0;
        Leggi_Id_Tipo_Reg(ambiente, s, codice, 1, nonTrovato, tipo);
        if (nonTrovato == 1) {
          messaggioCodice(ambiente, codice, data, nome);
          continue;
        }
        if (tipo == QStringLiteral("T")) continue;
        contaTratto(punt, codice, tipo);
      } else if (punt < n - 1) {
        contaTratto(punt, punt == 1 ? codice : QString(), QString());
      } else {
        codice = lt[n - 1].mid(11).trimmed();
        if (nessunCodice(codice)) {
          contaTratto(punt, QString(), QString());
          continue;
        }
        int nonTrovato = 0;
        Leggi_Id_Tipo_Reg(ambiente, s, codice, 1, nonTrovato, tipo);
        if (nonTrovato == 1) {
          messaggioCodice(ambiente, codice, data, nome);
          contaTratto(punt, QString(), QString());
          continue;
        }
        const bool flex = flessibile(s);
        if (n == 2 && flex && (tipo == QStringLiteral("U") || tipo == QStringLiteral("T")) &&
            s.Desc_Modulo_Orario.mid(giornoSettimana, 1) == QStringLiteral("s")) {
          contaTratto(punt, QString(), QString());
          continue;
        }
        if ((tipo == QStringLiteral("P") || tipo == QStringLiteral("L")) && !flex) {
          int nt = 0;
          QString recupero;
          Leggi_Id_Tipo_Reg(ambiente, s, codice, 0, nt, recupero);
          if (recupero.startsWith(QLatin1Char('0'))) {
            const QString ultima = lt[n - 1].left(8);
            QString uscitaPrevista;
            int salta = 0;
            Leggi_Id_tb_peo_orario(ambiente, s.Cod_Sede_Orari, modulo, giornoSettimana, QStringLiteral("U"),
                                   ultima, salta, uscitaPrevista);
            // Without a scheduled exit there is no permit to measure.
            if (!uscitaPrevista.isEmpty())
              Conta_Scrittura(ambiente, s, soloTot, gg, codice, tipo, Calcola_Durata(ultima, uscitaPrevista),
                              totServizio);
          }
          contaTratto(punt, QString(), QString());
          continue;
        }
        if (!tipoDiPeriodo(tipo)) {
          contaTratto(punt, QString(), QString());
          continue;
        }
        contaTratto(punt, codice, tipo);
      }
    }
    Calcola_Scostamento(ambiente, s, gg, modulo, soloTot, totServizio, giornoSettimana, assenza, festivo,
                        lt[0].left(8));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Elabora_giorno"), e);
  }
}

namespace {

// One punch as the engine walks it: its day, its time and its line ("hh.mm.ss|k|code").
struct Timbratura_Letta {
  QDate giorno;
  QTime ora;
  QString riga;
};

// The latest day first; inside a day, by time of day.
bool primaNelGiro(const Timbratura_Letta& a, const Timbratura_Letta& b) {
  if (a.giorno != b.giorno) return a.giorno > b.giorno;
  return a.ora < b.ora;
}

// The lines of the punches of one read. A year's punches repeat a few hundred times of day, kinds and
// codes: each line is made once and shared by the punches that give it.
class Righe_Della_Lettura {
 public:
  QString riga(const QTime& ora, const QString& tipo, const QString& codice) {
    Chiave chiave{ora.isValid() ? ora.msecsSinceStartOfDay() : -1,
                  tipo.isEmpty() ? -1 : int(tipo.front().unicode()), codice};
    if (const auto it = righe_.constFind(chiave); it != righe_.constEnd()) return it.value();
    // Codes that never repeat must not grow the table without end.
    constexpr qsizetype massimo = 4096;
    if (righe_.size() >= massimo) righe_.clear();
    QString r = Riga_Timbratura(Testo_Orologio(ora), tipo, codice);
    righe_.insert(std::move(chiave), r);
    return r;
  }

 private:
  struct Chiave {
    int millesimi;
    int tipo;  // the kind's first character, the only one a line shows; -1 for none
    QString codice;
    bool operator==(const Chiave& o) const {
      return millesimi == o.millesimi && tipo == o.tipo && codice == o.codice &&
             codice.isNull() == o.codice.isNull();
    }
    friend size_t qHash(const Chiave& c, size_t seed = 0) {
      return qHashMulti(seed, c.millesimi, c.tipo, c.codice);
    }
  };
  QHash<Chiave, QString> righe_;
};

// The punch of a row read as (day, hour, kind, code); false for a row without a day.
bool timbraturaLetta(const QVariant& giorno, const QVariant& ora, const QVariant& tipo,
                     const QVariant& codice, Righe_Della_Lettura& righe, Timbratura_Letta& t) {
  const QDate data = giorno.typeId() == QMetaType::QDateTime
                         ? static_cast<const QDateTime*>(giorno.constData())->date()
                     : giorno.typeId() == QMetaType::QDate
                         ? *static_cast<const QDate*>(giorno.constData())
                         : QDate::fromString(Data_Otto_Cifre(giorno), QStringLiteral("yyyyMMdd"));
  if (!data.isValid() && Data_Otto_Cifre(giorno).isEmpty()) return false;
  const auto orario = Ora_Del_Giorno(ora);
  t.giorno = data;
  t.ora = orario ? *orario : QTime(0, 0);
  const QString fn = codice.isNull() ? QString() : platform::text::valueToText(codice);
  t.riga = righe.riga(t.ora, platform::text::valueToText(tipo), fn);
  return true;
}

// Puts the punches in the order the engine walks them, unless the database gave them so already.
void inOrdineDelGiro(std::vector<Timbratura_Letta>& timbrature) {
  if (!std::is_sorted(timbrature.begin(), timbrature.end(), primaNelGiro))
    std::stable_sort(timbrature.begin(), timbrature.end(), primaNelGiro);
}

// Inside a run, the entry and exit punches of every employee over the period read (yyyymmdd), each
// employee's in the engine's order, read with one query.
struct Timbrature_Della_Corsa {
  bool unoLetto = false;  // an employee read his own punches of the period
  bool provate = false;   // the period da..a was read for all, or that read failed
  bool lette = false;
  QString da, a;
  QHash<QString, std::vector<Timbratura_Letta>> perDipendente;
};

// The punches of the period, every employee's, in the order the engine walks them: the punch table
// of the demo database keeps an index in that order; any other database answers the same rows,
// which are put in order here when it gives them otherwise. Nothing read when the query cannot be
// run: each employee then reads his own punches, and meets the error there.
void leggiTimbratureDelPeriodo(platform::Ambiente& ambiente, const QString& da, const QString& a,
                               Timbrature_Della_Corsa& corsa) {
  corsa.provate = true;
  corsa.lette = false;
  corsa.perDipendente.clear();
  corsa.da = da;
  corsa.a = a;
  try {
    // The read walks the whole index by employee, so the day is compared on every row. On SQLite the
    // day column's declared kind would have each bound day converted for every comparison: "+" leaves
    // the column without that kind, and a day as text ("yyyy-mm-dd") compares the same either way.
    platform::db::Connessione& db = ambiente.connessione();
    const QString giornoDa =
        db.isSqliteEngine() ? QStringLiteral("+fd_bdgdef_day") : QStringLiteral("fd_bdgdef_day");
    QString dipendente;
    std::vector<Timbratura_Letta>* sue = nullptr;
    Righe_Della_Lettura righe;
    // A year of punches is many rows: each is taken as it is read, none kept.
    db.forEachRow(
        QStringLiteral("SELECT fs_bdgdef_dip, fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM "
                       "tb_peo_bdgdef WHERE ") +
            giornoDa + QStringLiteral(" >= ? AND ") + giornoDa +
            QStringLiteral(" <= ? AND substr(fs_bdgdef_eu, 1, 1) IN ('1', '0') ORDER BY fs_bdgdef_dip, "
                           "fd_bdgdef_day DESC, ft_bdgdef_hour"),
        {Data_Da_Otto_Cifre(da), Data_Da_Otto_Cifre(a)}, [&](const platform::db::Row& rs) {
          // An employee's own read matches his id exactly: a row without one is nobody's.
          const QVariant& chi = rs.valueAt(0);
          if (chi.isNull()) return;
          const QString testo = platform::text::valueToText(chi);
          if (!sue || testo != dipendente) {
            // Each employee about as many punches as the one before, instead of growing punch by punch.
            const size_t prima = sue ? sue->size() : 0;
            dipendente = testo;
            sue = &corsa.perDipendente[dipendente];
            if (sue->empty()) sue->reserve(prima);
          }
          Timbratura_Letta t;
          if (timbraturaLetta(rs.valueAt(1), rs.valueAt(2), rs.valueAt(3), rs.valueAt(4), righe, t))
            sue->push_back(std::move(t));
        });
  } catch (const std::exception&) {
    corsa.perDipendente.clear();
    return;
  }
  for (auto it = corsa.perDipendente.begin(); it != corsa.perDipendente.end(); ++it)
    inOrdineDelGiro(it.value());
  corsa.lette = true;
}

}  // namespace

void Leggi_Timbrature_Dip(platform::Ambiente& ambiente, Stato_QVORSTFP& s, int& fine,
                          const QString& dipendente, const QString& nome) {
  fine = 0;
  std::vector<Timbratura_Letta> proprie;
  const std::vector<Timbratura_Letta>* timbrature = nullptr;
  // Inside a run the period's punches are read once for every employee.
  if (auto* corsa = output::memo_letture(ambiente).dellaCorsa<Timbrature_Della_Corsa>()) {
    if (corsa->da != s.Data_In_Lett || corsa->a != s.Dt_Fi_R || corsa->da.isNull()) {
      *corsa = Timbrature_Della_Corsa();
      corsa->da = s.Data_In_Lett;
      corsa->a = s.Dt_Fi_R;
    }
    // The first employee of a run reads his own, as a run of one employee should; from the second
    // on, the period is read for all. A period whose read failed is not tried again.
    if (!corsa->provate) {
      if (corsa->unoLetto)
        leggiTimbratureDelPeriodo(ambiente, s.Data_In_Lett, s.Dt_Fi_R, *corsa);
      else
        corsa->unoLetto = true;
    }
    if (corsa->lette) {
      static const std::vector<Timbratura_Letta> nessuna;
      const auto it = corsa->perDipendente.constFind(dipendente);
      timbrature = it != corsa->perDipendente.constEnd() ? &it.value() : &nessuna;
    }
  }
  if (!timbrature) {
    try {
      platform::db::Recordset rs = ambiente.connessione().query(
          QStringLiteral(
              "SELECT fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef WHERE "
              "fs_bdgdef_dip = ? AND fd_bdgdef_day >= ? AND fd_bdgdef_day <= ? AND substr(fs_bdgdef_eu, 1, "
              "1) IN ('1', '0')"),
          {dipendente, Data_Da_Otto_Cifre(s.Data_In_Lett), Data_Da_Otto_Cifre(s.Dt_Fi_R)});
      // The fields by their place in the select list: the rows of a year are many.
      Righe_Della_Lettura righe;
      for (; !rs.eof(); rs.moveNext()) {
        Timbratura_Letta t;
        if (timbraturaLetta(rs.valueAt(0), rs.valueAt(1), rs.valueAt(2), rs.valueAt(3), righe, t))
          proprie.push_back(std::move(t));
      }
    } catch (const std::exception& e) {
      const auto* errore = dynamic_cast<const platform::Errore*>(&e);
      ambiente.host().messageBox(
          QStringLiteral("Si è verificato un errore sul campo  0 della Sub Leggi_Timbrature_Dip. "
                         "L'elaboraz.ne riprende dal campo successivo:") +
              shell::ACapo + shell::Str(errore ? errore->numero() : shell::Errore_Interno) +
              QLatin1Char('-') + (errore ? errore->descrizione() : QString::fromUtf8(e.what())),
          platform::mb::Critical);
      return;
    }
    inOrdineDelGiro(proprie);
    timbrature = &proprie;
  }
  if (timbrature->empty()) {
    fine = 1;
    return;
  }

  const auto ultimoDelMese = [](const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); };
  std::vector<QString> lt;
  QDate precedente;
  int ok = 0;
  for (const Timbratura_Letta& t : *timbrature) {
    const QDate& d = t.giorno;
    if (!precedente.isValid()) {
      if (d.day() < d.daysInMonth()) {
        leggiCoda(ambiente, s, s.Modulo_Giorno[d.day()]);
        if (flessibile(s))
          Controllo_x_Orario_Flessibile(ambiente, s, 0, 1, dataVideoDelGiorno(ultimoDelMese(d)),
                                        dataVideoDelGiorno(d));
      }
      lt.push_back(t.riga);
    } else if (d != precedente) {
      Elabora_giorno(ambiente, s, ok, std::move(lt), dataVideoDelGiorno(precedente), nome);
      // Each day's parts worked out once.
      int pa = 0, pm = 0, pg = 0, da = 0, dm = 0, dg = 0;
      precedente.getDate(&pa, &pm, &pg);
      d.getDate(&da, &dm, &dg);
      if (pg - dg > 1 && pm == dm && pa == da) {
        Controllo_x_Orario_Flessibile(ambiente, s, 1, 1, dataVideoDelGiorno(precedente),
                                      dataVideoDelGiorno(d));
      } else if ((da < pa || (da == pa && dm < pm)) && dg < d.daysInMonth()) {
        leggiCoda(ambiente, s, s.Modulo_Giorno[pg]);
        if (flessibile(s))
          Controllo_x_Orario_Flessibile(ambiente, s, 0, 0, dataVideoDelGiorno(ultimoDelMese(d)),
                                        dataVideoDelGiorno(d.addDays(1)));
      }
      // The next day's lines in room for the usual four.
      lt.clear();
      lt.reserve(4);
      lt.push_back(t.riga);
    } else {
      lt.push_back(t.riga);
    }
    precedente = d;
  }
  Elabora_giorno(ambiente, s, ok, std::move(lt), dataVideoDelGiorno(precedente), nome);
}

void Prepara_Mese_Dipendente(platform::Ambiente& ambiente, Stato_QVORSTFP& s, Tipo_Stampa tipo) {
  Azzera_Tabelle_Dipendente(s);
  Leggi_Assenze_Dip(ambiente, s);
  Leggi_Moduli_Orario_Dip(ambiente, s);
  if (s.Conta_Timb) {
    int fine = 0;
    Leggi_Timbrature_Dip(ambiente, s, fine, s.fs_dip_id, s.fs_dip_cogn + QLatin1Char(' ') + s.fs_dip_nome);
  }
  Leggi_Permessi_Recuperi_Dip(ambiente, s);
  if (tipo == Tipo_Stampa::Foglio_Presenza) {
    s.Contatori_Totali.fill(0);
    Leggi_Ferie_Anni_Dip(ambiente, s, s.fs_dip_id);
  }
}

}  // namespace attendance::engine
