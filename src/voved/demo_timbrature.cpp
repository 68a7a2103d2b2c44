#include "platform/db/connessione.h"
#include "voved/demo_aree.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <optional>

// The punches of the staff with a schedule module, their notes and their credit and debit entries:
// what the attendance sheets work out. Drawn from a stream of their own.
namespace voved::demo {

namespace {

struct Assegnazione {
  QString sede;
  int modulo = 0;
  QDate inizio;
  QDate fine;  // invalid: still open
};

struct Turno {
  QTime entrata, uscita;
};

struct GiornoModulo {
  std::optional<Turno> primo, secondo;
};

struct Periodo_Timbrature {
  QDate inizio, fine;
  QString totale;
};

std::optional<QTime> oraDi(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  const QTime t = v.toDateTime().time();
  if (!t.isValid() || t == QTime(0, 0)) return std::nullopt;
  return t;
}

// A time of day as the suite stores it: that time on 1 January 1900.
QVariant valoreOra(const QTime& t) {
  return QDateTime(QDate(1900, 1, 1), t);
}

class Timbrature {
 public:
  Timbrature(Contesto& c, Casuale& x) : c_(c), x_(x) {}

  void punzona(const QString& dip, const QDate& giorno, const QTime& ora, const QString& tipo,
               const QString& codice = QStringLiteral("0000")) {
    QTime t = ora;
    // Two punches of one employee in the same second cannot both be kept.
    while (usate_.contains(chiave(dip, giorno, t))) t = t.addSecs(1);
    usate_.insert(chiave(dip, giorno, t));
    c_.inserisci("tb_peo_bdgdef", {{"fs_bdgdef_dip", dip},
                                   {"fd_bdgdef_day", giorno},
                                   {"ft_bdgdef_hour", valoreOra(t)},
                                   {"fs_bdgdef_eu", tipo},
                                   {"fs_bdgdef_fn", codice}});
    ultimaOra_ = t;
  }

  // A correction, note or phone call ("2", "3", "4") with its row of notes.
  void nota(const QString& dip, const QDate& giorno, const QTime& ora, const QString& tipo,
            const QString& altro) {
    punzona(dip, giorno, ora, tipo);
    static const QStringList testi = {
        QStringLiteral("Dimenticato il badge a casa"),
        QStringLiteral("Uscita anticipata autorizzata dal DSGA per accompagnare un alunno al pronto soccorso "
                       "dell'ospedale"),
        QStringLiteral("Il terminale dell'ingresso principale non leggeva il badge: timbratura registrata "
                       "all'ingresso secondario dopo aver avvisato il collaboratore di turno e la segreteria "
                       "del personale"),
        QStringLiteral("Rettifica dell'orario di uscita")};
    const QString testo = x_.scegli(testi);
    const bool visto = x_.probabilita(0.5);
    const bool mobile = tipo == QLatin1String("4") && x_.probabilita(0.5);
    c_.inserisci(
        "tb_peo_note_brondal",
        {{"fs_ora_dip_id", dip},
         {"fs_ora_data", giorno.toString(QStringLiteral("yyyy-MM-dd"))},
         {"fs_ora_ora", ultimaOra_.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(".000")},
         {"fs_ora_nota", testo},
         {"fs_ora_vist", visto ? QStringLiteral("1") : QString()},
         {"fs_ora_id_dip_man", x_.probabilita(0.5) ? QVariant(altro) : QVariant()},
         {"fs_ora_flg2", tipo},
         {"fs_ora_flg3",
          tipo == QLatin1String("4") ? QVariant(mobile ? QStringLiteral("1") : QString()) : QVariant()}});
  }

 private:
  static QString chiave(const QString& dip, const QDate& giorno, const QTime& t) {
    return dip + giorno.toString(Qt::ISODate) + t.toString(QStringLiteral("HHmmss"));
  }

  Contesto& c_;
  Casuale& x_;
  QSet<QString> usate_;
  QTime ultimaOra_;
};

QTime sposta(Casuale& x, const QTime& t, int daMinuti, int aMinuti) {
  return t.addSecs(x.intero(daMinuti * 60, aMinuti * 60));
}

}  // namespace

void generaTimbratureDemo(Contesto& c) {
  if (!c.opzioni.timbrature) return;
  Casuale x = c.flusso(404);
  const int anno = c.opzioni.annoScolastico - 1;
  const QDate inizio(anno, 9, 1);
  const QDate oggi = c.opzioni.giornoCreazione.isValid() ? c.opzioni.giornoCreazione
                                                         : QDate(c.opzioni.annoScolastico + 1, 1, 15);
  const QDate ultimo = oggi.addDays(-1);

  // Day rows and working-day flags of every module.
  QHash<QString, GiornoModulo> giorni;
  QHash<QString, QString> flag;
  const auto chiaveModulo = [](const QString& sede, int modulo) {
    return sede + QLatin1Char('/') + QString::number(modulo);
  };
  {
    auto rs = c.connessione.query(QStringLiteral("SELECT * FROM tb_peo_orario"));
    for (; !rs.eof(); rs.moveNext()) {
      GiornoModulo g;
      const auto e = oraDi(rs.value(QStringLiteral("ft_orario_e")));
      const auto u = oraDi(rs.value(QStringLiteral("ft_orario_u")));
      const auto er = oraDi(rs.value(QStringLiteral("ft_orario_er")));
      const auto ur = oraDi(rs.value(QStringLiteral("ft_orario_ur")));
      if (e && u) g.primo = Turno{*e, *u};
      if (er && ur) g.secondo = Turno{*er, *ur};
      giorni.insert(chiaveModulo(rs.text(QStringLiteral("fs_orario_sc")),
                                 rs.value(QStringLiteral("fi_orario_id")).toInt()) +
                        QLatin1Char('/') + rs.text(QStringLiteral("fi_orario_day")),
                    g);
    }
    auto testate = c.connessione.query(QStringLiteral("SELECT * FROM tb_peo_orariom"));
    for (; !testate.eof(); testate.moveNext())
      flag.insert(chiaveModulo(testate.text(QStringLiteral("fs_orariom_sc")),
                               testate.value(QStringLiteral("fi_orariom_id")).toInt()),
                  testate.text(QStringLiteral("fs_orariom_desc")).mid(39, 7));
  }
  QSet<QString> festivi;
  {
    auto rs = c.connessione.query(QStringLiteral("SELECT fs_hday_giorno, fs_hday_mese FROM tb_usr_holiday"));
    for (; !rs.eof(); rs.moveNext())
      festivi.insert(rs.text(QStringLiteral("fs_hday_giorno")) + rs.text(QStringLiteral("fs_hday_mese")));
  }

  // The employees with a module, their assignments by start.
  QStringList dipendenti;
  QHash<QString, QList<Assegnazione>> assegnazioni;
  {
    auto rs = c.connessione.query(
        QStringLiteral("SELECT * FROM tb_peo_dipor ORDER BY fs_dipor_dip, fd_dipor_ini, fi_dipor_prog"));
    for (; !rs.eof(); rs.moveNext()) {
      const QString dip = rs.text(QStringLiteral("fs_dipor_dip"));
      if (!assegnazioni.contains(dip)) dipendenti << dip;
      assegnazioni[dip] << Assegnazione{rs.text(QStringLiteral("fs_dipor_sc")),
                                        rs.value(QStringLiteral("fi_dipor_id")).toInt(),
                                        rs.value(QStringLiteral("fd_dipor_ini")).toDate(),
                                        rs.value(QStringLiteral("fd_dipor_end")).toDate()};
    }
  }

  Timbrature t(c, x);
  const QString entrata = QStringLiteral("1"), uscita = QStringLiteral("0");
  for (int n = 0; n < dipendenti.size(); ++n) {
    const QString& dip = dipendenti[n];
    const QString altro = dipendenti[(n + 1) % dipendenti.size()];
    QList<Periodo_Timbrature> assenze;
    {
      auto rs = c.connessione.query(
          QStringLiteral("SELECT fd_assdip_dt_ini, fd_assdip_dt_end, fs_assdip_tot_ass FROM tb_per_assdip "
                         "WHERE fs_assdip_dip_id = ?"),
          {dip});
      for (; !rs.eof(); rs.moveNext())
        assenze << Periodo_Timbrature{rs.value(QStringLiteral("fd_assdip_dt_ini")).toDate(),
                                      rs.value(QStringLiteral("fd_assdip_dt_end")).toDate(),
                                      rs.text(QStringLiteral("fs_assdip_tot_ass")).trimmed()};
    }

    for (QDate d = inizio; d <= ultimo; d = d.addDays(1)) {
      // The punches of November of the year before stay in the exchange folder, not yet acquired.
      if (d.year() == anno && d.month() == 11) continue;
      if (festivi.contains(d.toString(QStringLiteral("ddMM")))) continue;
      const Assegnazione* a = nullptr;
      for (const Assegnazione& as : assegnazioni[dip])
        if (as.inizio <= d && (!as.fine.isValid() || as.fine >= d)) a = &as;
      if (!a) continue;
      const Periodo_Timbrature* assenza = nullptr;
      for (const Periodo_Timbrature& p : assenze)
        if (p.inizio <= d && p.fine >= d) assenza = &p;
      // On a permit the staff may still work: those days are counted (Totali_Assenze_da_Conteggiare).
      if (assenza && (assenza->totale != QLatin1String("PR") || !x.probabilita(0.5))) continue;

      const int giornoSettimana = d.dayOfWeek() % 7 + 1;  // 1 Sunday ... 7 Saturday
      const QString modulo = chiaveModulo(a->sede, a->modulo);
      const QString f = flag.value(modulo);
      if (f.size() == 7 && f[giornoSettimana - 1] != QLatin1Char('s')) continue;
      GiornoModulo g = giorni.value(modulo + QLatin1Char('/') + QString::number(giornoSettimana));
      if (!g.primo) {
        if (f.size() != 7) continue;  // no header and no times: a day of rest
        // A flexible day: six hours from a start of the employee's choice.
        const QTime e = QTime(7, 30).addSecs(60 * 5 * x.intero(0, 18));
        g.primo = Turno{e, e.addSecs(6 * 3600)};
      }
      // Two long shifts are alternatives: one of them is worked.
      if (g.secondo && g.primo->entrata.secsTo(g.primo->uscita) > 540 * 60) {
        if (x.probabilita(0.5)) g.primo = g.secondo;
        g.secondo.reset();
      }

      QList<Turno> turni{*g.primo};
      if (g.secondo) turni << *g.secondo;
      const double r = x.intero(0, 999) / 1000.0;
      QString codiceEntrata = QStringLiteral("0000");
      if (r < 0.02 && a->sede == QLatin1String("0001") && a->modulo != 3)
        codiceEntrata = QStringLiteral("0003");  // another module for the day
      for (int i = 0; i < turni.size(); ++i) {
        const Turno& tu = turni[i];
        const bool ultimoTurno = i == turni.size() - 1;
        // Entry: mostly a few minutes early, sometimes late within or beyond the tolerance.
        const double ritardo = x.intero(0, 99) / 100.0;
        QTime e = ritardo < 0.05   ? sposta(x, tu.entrata, 6, 9)
                  : ritardo < 0.08 ? sposta(x, tu.entrata, 16, 40)
                                   : sposta(x, tu.entrata, -12, 2);
        QTime u = x.probabilita(0.04) ? sposta(x, tu.uscita, -40, -16) : sposta(x, tu.uscita, -3, 14);
        const bool digitataE = x.probabilita(0.03), digitataU = x.probabilita(0.03);
        t.punzona(dip, d, e, digitataE ? QStringLiteral("1*") : entrata,
                  i == 0 ? codiceEntrata : QStringLiteral("0000"));
        if (i == 0 && r >= 0.02 && r < 0.10) {
          // A gap in the morning under a code: a permit to make up, one beyond its maximum, a code
          // the sheets ignore, overtime.
          static const char* const codici[] = {"1", "PE08", "ALTR", "STR"};
          static const int durate[] = {60, 150, 60, 45};
          const int k = std::min(3, int((r - 0.02) / 0.02));
          const QTime via = e.addSecs(2 * 3600 + x.intero(0, 1800));
          t.punzona(dip, d, via, uscita, QString::fromLatin1(codici[k]));
          t.punzona(dip, d, via.addSecs(durate[k] * 60 + x.intero(0, 300)), entrata);
        }
        if (ultimoTurno && r >= 0.10 && r < 0.13) {
          // Overtime at the end of the day, under its code.
          t.punzona(dip, d, sposta(x, tu.uscita, 60, 120), uscita, QStringLiteral("STR"));
        } else if (ultimoTurno && r >= 0.13 && r < 0.15) {
          // Leaves early on a permit to be made up.
          t.punzona(dip, d, sposta(x, tu.uscita, -120, -60), uscita, QStringLiteral("1"));
        } else if (ultimoTurno && r >= 0.15 && r < 0.16) {
          // Forgot the last exit: an odd day.
        } else {
          t.punzona(dip, d, u, digitataU ? QStringLiteral("0*") : uscita);
        }
        if (ultimoTurno && r >= 0.16 && r < 0.19) {
          static const QStringList tipi = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
          t.nota(dip, d, sposta(x, tu.entrata, 60, 180), x.scegli(tipi), altro);
        }
      }
    }

    // A night shift across midnight for the first employee: Friday night of the first weeks.
    if (n == 0)
      for (QDate d = inizio; d < inizio.addDays(28) && d < ultimo; d = d.addDays(1))
        if (d.dayOfWeek() == Qt::Friday) {
          t.punzona(dip, d, sposta(x, QTime(22, 0), -10, 0), entrata);
          t.punzona(dip, d.addDays(1), sposta(x, QTime(6, 0), 0, 10), uscita);
        }

    // Credit and debit entries: permits, recoveries, overtime, the three balance codes, one without
    // start time and one before the reading period.
    struct Voce {
      const char* codice;
      const char* descrizione;
      const char* tipo;
      int durata;  // minutes
      bool oraInizio;
    };
    static const Voce voci[] = {
        {"SICL", "Saldo Iniziale Crediti di Lavoro", "T", 330, true},
        {"SIDL", "Saldo Iniziale Debiti  di Lavoro", "P", 120, true},
        {"1", "Permesso Personale", "P", 90, true},
        {"REC", "Recupero ore", "U", 60, true},
        {"STR", "Straordinario autorizzato", "T", 150, true},
        {"OSP", "Ore Straordinario Pagate", "P", 180, true},
        {"2", "Serv. Banca-Posta", "P", 45, false},
    };
    int numero = 0;
    const auto scrivi = [&](const Voce& v, const QDate& data) {
      c.inserisci("tb_peo_assbdip",
                  {{"fs_assbdip_dip_id", dip},
                   {"fs_assbdip_id", QStringLiteral("%1").arg(++numero, 6, 10, QLatin1Char('0'))},
                   {"fd_assbdip_data", data},
                   {"ft_assbdip_h_ini", v.oraInizio ? valoreOra(QTime(x.intero(8, 12), 0)) : QVariant()},
                   {"ft_assbdip_durata", valoreOra(QTime(0, 0).addSecs(v.durata * 60))},
                   {"fs_assbdip_codass", v.codice},
                   {"fs_assbdip_desc", v.descrizione},
                   {"fs_assbdip_tp", v.tipo}});
    };
    scrivi(voci[2], inizio.addDays(-10));
    for (const Voce& v : voci) {
      const QDate data =
          QLatin1String(v.codice).startsWith(QLatin1String("SI")) ? inizio : x.data(inizio, ultimo);
      scrivi(v, data);
    }
  }
}

}  // namespace voved::demo
