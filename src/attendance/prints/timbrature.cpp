#include "attendance/prints/timbrature.h"

#include "attendance/engine/calendario.h"
#include "attendance/engine/codici.h"
#include "attendance/engine/conteggio.h"
#include "attendance/engine/moduli.h"
#include "attendance/engine/testi.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/prints/selezioni.h"
#include "output/formatta.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace attendance::prints {

namespace {

const QString StelleTimbratura = QString(15, QLatin1Char('*'));

bool Codice_Vuoto(const QString& valore) {
  const QStringView v = QStringView(valore).trimmed();
  return v.isEmpty() || v == QLatin1String("00") || v == QLatin1String("0000");
}

struct Timbratura {
  QDate giorno;
  QString ora;     // hh:mm:ss
  QString tipo;    // first character of the kind
  QString segno;   // "*" for a punch entered by hand, else " "
  QString codice;  // terminal code, trimmed
};

struct Timbratura_Giorno {
  QString dip;
  Timbratura t;
};

// The width of cell `codice` in a listing's widths, two digits a cell ("1008..."): plain digits by
// hand, anything else read as a number as before.
int larghezzaCella(const QString& larghezze, int codice) {
  const QStringView due = QStringView(larghezze).mid(2 * codice - 2, 2);
  const auto cifra = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  if (due.size() == 2 && cifra(due[0]) && cifra(due[1]))
    return (due[0].unicode() - u'0') * 10 + (due[1].unicode() - u'0');
  return due.toInt();
}

// A row waiting for its day cell: the day is shown only on the first row printed for it.
struct Riga_Listato {
  QDate giorno;
  QString resto;  // the cells after the day
};

}  // namespace

void Prepara_Riga_St_2_3(platform::Ambiente& ambiente, Stato_Stampa& s, int elenco, int codice,
                         const QString& Vl_Campo, QString& riga) {
  const int larghezza = larghezzaCella(s.Lunghezze_Timbrature[size_t(elenco == 0 ? 0 : 1)], codice);
  QString contenuto;
  try {
    switch (codice) {
      case 5:
      case 7: contenuto = Codice_Vuoto(Vl_Campo) ? QString() : Vl_Campo; break;
      case 6:
        if (!Codice_Vuoto(Vl_Campo)) {
          contenuto = StelleTimbratura;
          int manca = 0;
          QString descrizione;
          engine::Leggi_Id_Tipo_Reg(ambiente, s.m, Vl_Campo.trimmed(), 2, manca, descrizione);
          if (manca == 0) contenuto = descrizione;
        }
        break;
      case 8:
        if (!Codice_Vuoto(Vl_Campo)) {
          contenuto = StelleTimbratura;
          QString id = QString::number(static_cast<long long>(engine::Val(Vl_Campo)));
          int manca = 0;
          QString descrizione;
          int blocco_e = 0;
          int blocco_u = 0;
          engine::Leggi_Id_Modulo_Orario(ambiente, s.m, s.m.Cod_Sede_Orari, id, manca, descrizione, blocco_e,
                                         blocco_u);
          if (manca == 0) contenuto = descrizione;
        }
        break;
      default: contenuto = Vl_Campo; break;
    }
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    if (errore == nullptr || errore->numero() != 94)
      ambiente.host().messageBox(
          QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
              QStringLiteral(" della Sub Prepara_Riga_St_2_3.L'elaboraz.ne riprende dal campo successivo:") +
              shell::ACapo + shell::Str(errore != nullptr ? errore->numero() : shell::Errore_Interno) +
              QLatin1Char('-') + (errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what())),
          platform::mb::Critical);
  }
  // The cell straight into the row: a listing writes some ten for every punch.
  output::Aggiungi_Cella(ambiente, riga, contenuto, output::Tipi_FormattaStringa::Testo_Sinistra, larghezza);
  riga += s.Br;
}

int Esamina_Presenze_x_Stampa_2(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                                const Selezioni_Timbrature& sel, const QString& cod_dip) {
  const QString nome = QStringLiteral("Esamina_Presenze_x_Stampa_2");
  std::vector<Timbratura> timbrature;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef "
                       "WHERE fs_bdgdef_dip = ? AND fd_bdgdef_day >= ? AND fd_bdgdef_day <= ?"),
        {cod_dip, engine::Data_Da_Otto_Cifre(s.Dt_In_T), engine::Data_Da_Otto_Cifre(s.Dt_Fi_T)});
    for (; !rs.eof(); rs.moveNext()) {
      const QString otto = engine::Data_Otto_Cifre(rs.value(QStringLiteral("fd_bdgdef_day")));
      if (otto.isEmpty()) continue;
      Timbratura t;
      t.giorno = QDate::fromString(otto, QStringLiteral("yyyyMMdd"));
      const std::optional<QTime> ora = Ora_Del_Giorno(rs.value(QStringLiteral("ft_bdgdef_hour")));
      t.ora = (ora ? *ora : QTime(0, 0)).toString(QStringLiteral("HH:mm:ss"));
      const QString eu =
          rs.isNull(QStringLiteral("fs_bdgdef_eu")) ? QString() : rs.text(QStringLiteral("fs_bdgdef_eu"));
      t.tipo = eu.left(1);
      t.segno = eu.mid(1, 1) == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral(" ");
      t.codice = rs.isNull(QStringLiteral("fs_bdgdef_fn"))
                     ? QString()
                     : rs.text(QStringLiteral("fs_bdgdef_fn")).trimmed();
      timbrature.push_back(std::move(t));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nome, e);
    return 1;
  }
  if (timbrature.empty()) return 1;
  // By day, then by time of day.
  std::stable_sort(timbrature.begin(), timbrature.end(), [](const Timbratura& a, const Timbratura& b) {
    if (a.giorno != b.giorno) return a.giorno < b.giorno;
    return a.ora < b.ora;
  });

  int conta = 0;
  QDate ultimoMostrato;
  const auto cella = [&](int codice, const QString& valore, QString& riga) {
    Prepara_Riga_St_2_3(ambiente, s, 0, codice, valore, riga);
  };
  const auto stampa = [&](const Riga_Listato& r, bool sempreGiorno) {
    QString riga = s.Br;
    QString giorno;
    if (sempreGiorno || r.giorno != ultimoMostrato) {
      giorno = r.giorno.toString(QStringLiteral("dd/MM/yyyy"));
      ultimoMostrato = r.giorno;
    }
    cella(1, giorno, riga);
    Stampa_Riga(ambiente, s, uscita, Timbrature_Per_Dipendente, riga + r.resto);
  };

  std::optional<Riga_Listato> inSospeso;
  QString oraEntrata, codiceEntrata, oraUscita, codiceUscita;
  bool attesaRientro = false;
  const bool giustificativo = !sel.Id_Op.trimmed().isEmpty();

  for (const Timbratura& t : timbrature) {
    try {
      if (sel.Solo_Da_Utente && t.segno != QLatin1String("*")) continue;
      if (sel.Stampa_Tutto) {
        Riga_Listato r{t.giorno, {}};
        cella(2, t.ora, r.resto);
        cella(9, t.segno, r.resto);
        stampa(r, true);
        s.StampatoQualcosa = 1;
        continue;
      }
      const QString& eu = sel.T_EU;
      const bool passa = eu.isEmpty() ? (t.tipo == QLatin1String("1") || t.tipo == QLatin1String("0"))
                         : eu == QLatin1String("E") ? t.tipo == QLatin1String("1")
                         : eu == QLatin1String("U") ? t.tipo == QLatin1String("0")
                         : eu == QLatin1String("R") ? t.tipo == QLatin1String("2")
                         : eu == QLatin1String("N") ? t.tipo == QLatin1String("3")
                                                    : false;
      if (!passa) continue;
      if (!sel.Segno.isEmpty() && Filtra_Per_Ora(sel.Segno, sel.Id_Ora, t.ora.left(5)) == 1) continue;

      if (!giustificativo) {
        ++conta;
        if (t.tipo == QLatin1String("1")) {
          inSospeso = Riga_Listato{t.giorno, {}};
          cella(2, t.ora, inSospeso->resto);
          cella(9, t.segno, inSospeso->resto);
          oraEntrata = t.ora;
          codiceEntrata = t.codice;
          if (eu == QLatin1String("E")) {
            stampa(*inSospeso, false);
            s.StampatoQualcosa = 1;
            inSospeso.reset();
          }
        } else if (t.tipo == QLatin1String("0")) {
          // An entry of an earlier day is never closed by this exit: it is dropped like any entry
          // left without exit, and the exit stands on a row of its own.
          if (inSospeso && inSospeso->giorno != t.giorno) inSospeso.reset();
          QString durata, entrata;
          if (inSospeso) {
            durata = engine::Calcola_Durata(oraEntrata, t.ora);
            entrata = codiceEntrata;
          } else {
            inSospeso = Riga_Listato{t.giorno, {}};
            cella(2, QString(8, QLatin1Char(' ')), inSospeso->resto);
            cella(9, QStringLiteral(" "), inSospeso->resto);
          }
          QString& r = inSospeso->resto;
          cella(3, t.ora, r);
          cella(9, t.segno, r);
          cella(4, durata, r);
          cella(5, t.codice, r);
          cella(6, t.codice, r);
          cella(7, entrata, r);
          cella(8, entrata, r);
          stampa(*inSospeso, false);
          inSospeso.reset();
        }
        continue;
      }

      if (t.tipo == QLatin1String("0") && t.codice == sel.Id_Op.trimmed()) {
        ++conta;
        oraUscita = t.ora;
        codiceUscita = t.codice;
        attesaRientro = true;
        inSospeso = Riga_Listato{t.giorno, {}};
        cella(2, t.ora, inSospeso->resto);
        cella(9, t.segno, inSospeso->resto);
      } else if (t.tipo == QLatin1String("1") && attesaRientro && inSospeso) {
        attesaRientro = false;
        ++conta;
        oraEntrata = t.ora;
        codiceEntrata = t.codice;
        QString& r = inSospeso->resto;
        cella(3, t.ora, r);
        cella(9, t.segno, r);
        // A return earlier in the day than the exit came on a later day.
        cella(4, t.ora < oraUscita ? QStringLiteral("Fine") : engine::Calcola_Durata(oraUscita, t.ora), r);
        cella(5, codiceUscita, r);
        cella(6, codiceUscita, r);
        cella(7, codiceEntrata, r);
        cella(8, codiceEntrata, r);
        stampa(*inSospeso, false);
        inSospeso.reset();
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nome, e);
    }
  }
  return conta == 0 ? 1 : 0;
}

namespace {

// Every employee's name, for the listings of a run on SQLite: by his code as SQLite compares it
// without case (its ASCII letters folded, see platform::text::foldAscii), the rows of one code in the
// order the keyed read meets them.
const QString Nomi_Dipendenti_Corsa = QStringLiteral(
    "SELECT lower(fs_dip_id), fs_dip_id, fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip ORDER BY lower(fs_dip_id), "
    "rowid");

}  // namespace

std::optional<QString> Leggi_Id_Dipendente(platform::Ambiente& ambiente, const QString& fs_dip_id) {
  try {
    static const QStringList colonne{QStringLiteral("fs_dip_cogn"), QStringLiteral("fs_dip_nome")};
    // Inside a run each employee is read once; a missing one is told by the caller, day by day. On
    // SQLite, where the code compares without case, one read of every employee's name answers them
    // all; a code that read does not know is read on its own, as outside a run.
    output::Memo_Letture& memo = output::memo_letture(ambiente);
    platform::db::Connessione& db = ambiente.connessione();
    std::optional<output::Lettura_Codice> letta = output::Dalla_Lettura_Di_Tutti(
        ambiente, QStringLiteral("tb_cnl_dip"), "fs_dip_id", Nomi_Dipendenti_Corsa, fs_dip_id, colonne);
    if (!letta)
      letta = memo.leggi(db, QStringLiteral("tb_cnl_dip"), {QStringLiteral("fs_dip_id")}, {fs_dip_id},
                         colonne, true, true);
    if (letta->numeroErrore(0) == platform::codici::NessunRecordCorrente) return std::nullopt;
    return letta->testo(0) + QLatin1Char(' ') + letta->testo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dipendente"), e);
    return std::nullopt;
  }
}

namespace {

// "hh:mm:ss" of a punch's time, written by hand: a listing writes one for every punch.
QString testoOra(const std::optional<QTime>& ora) {
  const QTime t = ora ? *ora : QTime(0, 0);
  if (!t.isValid()) return t.toString(QStringLiteral("HH:mm:ss"));
  const int parti[3] = {t.hour(), t.minute(), t.second()};
  QChar testo[8];
  for (int i = 0; i < 3; ++i) {
    testo[3 * i] = QLatin1Char(char('0' + parti[i] / 10));
    testo[3 * i + 1] = QLatin1Char(char('0' + parti[i] % 10));
    if (i < 2) testo[3 * i + 2] = QLatin1Char(':');
  }
  return QString(testo, 8);
}

// The punches of a listing's read, from the fields of each row by their place: the employee at
// `primo`, then time, kind and code. A month's punches repeat a few hundred times of day and kinds:
// each of their texts is made once and shared by the punches that give it.
class Lettore_Timbrature {
 public:
  explicit Lettore_Timbrature(int primo) : primo_(primo) {}

  Timbratura_Giorno timbratura(const platform::db::Recordset& rs, const QDate& data) {
    Timbratura_Giorno g;
    g.dip = platform::text::valueToText(rs.valueAt(primo_));
    g.t.giorno = data;
    g.t.ora = ora(Ora_Del_Giorno(rs.valueAt(primo_ + 1)));
    const QString eu = platform::text::valueToText(rs.valueAt(primo_ + 2));
    g.t.tipo = tipo(eu);
    g.t.segno = eu.size() > 1 && eu[1] == QLatin1Char('*') ? QStringLiteral("*") : QStringLiteral(" ");
    g.t.codice = platform::text::valueToText(rs.valueAt(primo_ + 3)).trimmed();
    return g;
  }

 private:
  const QString& ora(const std::optional<QTime>& t) {
    const int chiave = !t ? -1 : t->isValid() ? t->msecsSinceStartOfDay() / 1000 : -2;
    auto it = ore_.find(chiave);
    if (it == ore_.end()) it = ore_.insert(chiave, testoOra(t));
    return it.value();
  }
  QString tipo(const QString& eu) {
    if (eu.isEmpty()) return eu.left(1);
    const char16_t c = eu[0].unicode();
    if (c >= std::size(tipi_)) return eu.left(1);
    QString& t = tipi_[c];
    if (t.isNull()) t = eu.left(1);
    return t;
  }

  int primo_;
  QHash<int, QString> ore_;  // by second of the day; -1 for no time
  QString tipi_[128];        // by the kind's first character
};

// The punches of the days `giorni` (yyyymmdd) by day, read with one query: the database matches
// each day as it matches the day's own read. Nullopt when the query cannot be run; each day then
// reads its own punches, and meets the error there.
std::optional<std::map<QString, std::vector<Timbratura_Giorno>>> timbratureDeiGiorni(
    platform::Ambiente& ambiente, const QStringList& giorni) {
  std::map<QString, std::vector<Timbratura_Giorno>> perGiorno;
  if (giorni.isEmpty()) return perGiorno;
  QString segnaposti;
  QVariantList valori;
  std::map<QString, QDate> date;
  for (const QString& g : giorni) {
    segnaposti += segnaposti.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    valori.append(engine::Data_Da_Otto_Cifre(g));
    date[g] = QDate::fromString(g, QStringLiteral("yyyyMMdd"));
    perGiorno[g];
  }
  // The bounds first (the days come in their order): most rows of the table fall outside them, and
  // are left before the list is looked at.
  valori = QVariantList{valori.front(), valori.back()} + valori;
  try {
    // On SQLite the bounds are compared without the day column's declared kind, which would have each
    // bound day converted on every row; a day as text ("yyyy-mm-dd") compares the same either way.
    platform::db::Connessione& db = ambiente.connessione();
    const QString giornoDa =
        db.isSqliteEngine() ? QStringLiteral("+fd_bdgdef_day") : QStringLiteral("fd_bdgdef_day");
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT fd_bdgdef_day, fs_bdgdef_dip, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM "
                       "tb_peo_bdgdef WHERE ") +
            giornoDa + QStringLiteral(" >= ? AND ") + giornoDa +
            QStringLiteral(" <= ? AND fd_bdgdef_day IN (") + segnaposti + QLatin1Char(')'),
        valori);
    // A day's punches come several in a row: the day of the row before serves again while the
    // stored day is the same value of the same kind (a date-time in the same time spec, whose date
    // is then the same).
    Lettore_Timbrature lettore(1);
    QVariant giornoPrima;
    auto giorno = perGiorno.end();
    const QDate* data = nullptr;
    bool primaRiga = true;
    const auto stessoGiorno = [](const QVariant& a, const QVariant& b) {
      if (a.metaType() != b.metaType() || a != b) return false;
      if (a.typeId() != QMetaType::QDateTime) return true;
      return static_cast<const QDateTime*>(a.constData())->timeSpec() ==
             static_cast<const QDateTime*>(b.constData())->timeSpec();
    };
    const qsizetype stima = rs.recordCount() / giorni.size() + 1;
    for (; !rs.eof(); rs.moveNext()) {
      const QVariant& letto = rs.valueAt(0);
      if (primaRiga || !stessoGiorno(letto, giornoPrima)) {
        primaRiga = false;
        giornoPrima = letto;
        giorno = perGiorno.find(engine::Data_Otto_Cifre(letto));
        data = giorno == perGiorno.end() ? nullptr : &date[giorno->first];
      }
      if (giorno == perGiorno.end()) continue;
      // Each day about its share of the rows read, instead of growing punch by punch.
      if (giorno->second.capacity() == 0) giorno->second.reserve(size_t(stima));
      giorno->second.push_back(lettore.timbratura(rs, *data));
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return perGiorno;
}

// The names of the employees found so far by a listing of several days, by id.
using Nomi_Dei_Dipendenti = QHash<QString, QString>;

int Esamina_Timbrature_Giorno(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                              const Selezioni_Timbrature& sel, const QDate& data,
                              std::vector<Timbratura_Giorno> timbrature, const Verifica_Dipendente& verifica,
                              Nomi_Dei_Dipendenti* nomiDellaCorsa = nullptr);

}  // namespace

int Esamina_Presenze_x_Stampa_3(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                                const Selezioni_Timbrature& sel, const QString& giorno,
                                const Verifica_Dipendente& verifica) {
  std::vector<Timbratura_Giorno> timbrature;
  const QDate data = QDate::fromString(giorno, QStringLiteral("yyyyMMdd"));
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_bdgdef_dip, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef "
                       "WHERE fd_bdgdef_day = ?"),
        {engine::Data_Da_Otto_Cifre(giorno)});
    Lettore_Timbrature lettore(0);
    for (; !rs.eof(); rs.moveNext()) timbrature.push_back(lettore.timbratura(rs, data));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Esamina_Presenze_x_Stampa_3"), e);
    return 0;
  }
  return Esamina_Timbrature_Giorno(ambiente, s, uscita, sel, data, std::move(timbrature), verifica);
}

namespace {

int Esamina_Timbrature_Giorno(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                              const Selezioni_Timbrature& sel, const QDate& data,
                              std::vector<Timbratura_Giorno> timbrature, const Verifica_Dipendente& verifica,
                              Nomi_Dei_Dipendenti* nomiDellaCorsa) {
  const QString nome = QStringLiteral("Esamina_Presenze_x_Stampa_3");
  // By employee id, then by time of day; the read mostly gives them so already.
  const auto primaNelGiorno = [](const Timbratura_Giorno& a, const Timbratura_Giorno& b) {
    if (const int c = QString::compare(a.dip, b.dip); c != 0) return c < 0;
    return a.t.ora < b.t.ora;
  };
  if (!std::is_sorted(timbrature.begin(), timbrature.end(), primaNelGiorno))
    std::stable_sort(timbrature.begin(), timbrature.end(), primaNelGiorno);

  int conta = 0;
  bool fermo = false;
  // The check and the name of each employee of the day, once: his punches now come together.
  const QString* controllato = nullptr;
  int esitoControllato = 0;
  QString nomeControllato;
  const auto controlla = [&](const QString& dip) {
    if (controllato && *controllato == dip) return esitoControllato;
    // A listing of several days reads each employee's name once; the check is still made day by day.
    // An id without a name (or whose read failed) is asked again on its next day.
    std::optional<QString> n;
    if (nomiDellaCorsa)
      if (const auto noto = nomiDellaCorsa->constFind(dip); noto != nomiDellaCorsa->constEnd())
        n = noto.value();
    if (!n) {
      n = Leggi_Id_Dipendente(ambiente, dip);
      if (nomiDellaCorsa && n) nomiDellaCorsa->insert(dip, *n);
    }
    int e = 0;
    if (!n) {
      // No row to test: listed under a blank name, told once for the day.
      ambiente.host().messageBox(QStringLiteral("Il dipendente <") + dip +
                                     QStringLiteral("> non esiste in anagrafica: le sue timbrature del ") +
                                     data.toString(QStringLiteral("dd/MM/yyyy")) +
                                     QStringLiteral(" sono stampate senza nome."),
                                 platform::mb::Information);
    } else {
      e = verifica ? verifica(dip) : 0;
    }
    controllato = &dip;
    esitoControllato = e;
    nomeControllato = n ? *n : QString();
    return e;
  };

  const auto cella = [&](int codice, const QString& valore, QString& riga) {
    Prepara_Riga_St_2_3(ambiente, s, 1, codice, valore, riga);
  };
  QString ultimoMostrato;
  bool mostrato = false;
  const auto stampa = [&](const QString& dip, const QString& resto) {
    QString riga = s.Br;
    QString testo;
    if (!mostrato || dip != ultimoMostrato) {
      // The employee of the row is the one checked last.
      testo = nomeControllato;
      ultimoMostrato = dip;
      mostrato = true;
    }
    cella(1, testo, riga);
    riga += resto;
    Stampa_Riga(ambiente, s, uscita, Timbrature_Per_Giorno, riga);
    s.StampatoQualcosa = 1;
  };

  std::optional<QString> inSospeso;
  QString dipSospeso;
  QString oraEntrata, codiceEntrata, oraUscita, codiceUscita;
  bool attesaRientro = false;
  QString dipCorrente;
  const bool giustificativo = !sel.Id_Op.trimmed().isEmpty();

  for (const Timbratura_Giorno& g : timbrature) {
    if (fermo) break;
    const Timbratura& t = g.t;
    try {
      if (sel.Solo_Da_Utente && t.segno != QLatin1String("*")) continue;
      if (sel.Stampa_Tutto) {
        const int esito = controlla(g.dip);
        if (esito == 2) {
          fermo = true;
          continue;
        }
        if (esito == 1) continue;
        QString resto;
        cella(2, t.ora, resto);
        cella(9, t.segno, resto);
        stampa(g.dip, resto);
        continue;
      }
      const QString& eu = sel.T_EU;
      const bool passa = eu.isEmpty()               ? true
                         : eu == QLatin1String("E") ? t.tipo == QLatin1String("1")
                         : eu == QLatin1String("U") ? t.tipo == QLatin1String("0")
                         : eu == QLatin1String("R") ? t.tipo == QLatin1String("2")
                         : eu == QLatin1String("N") ? t.tipo == QLatin1String("3")
                                                    : false;
      if (!passa) continue;
      if (!sel.Segno.isEmpty() && Filtra_Per_Ora(sel.Segno, sel.Id_Ora, t.ora.left(5)) == 1) continue;
      const int esito = controlla(g.dip);
      if (esito == 2) {
        fermo = true;
        continue;
      }
      if (esito == 1) continue;
      // Each employee starts afresh: nobody's entry is closed by another one's exit.
      if (g.dip != dipCorrente) {
        dipCorrente = g.dip;
        inSospeso.reset();
        attesaRientro = false;
      }

      if (!giustificativo) {
        ++conta;
        if (t.tipo == QLatin1String("1")) {
          inSospeso = QString();
          cella(2, t.ora, *inSospeso);
          cella(9, t.segno, *inSospeso);
          oraEntrata = t.ora;
          codiceEntrata = t.codice;
          if (eu == QLatin1String("E")) {
            stampa(g.dip, *inSospeso);
            inSospeso.reset();
          }
        } else if (t.tipo == QLatin1String("0")) {
          QString durata, entrata;
          if (inSospeso) {
            durata = engine::Calcola_Durata(oraEntrata, t.ora);
            entrata = codiceEntrata;
          } else {
            inSospeso = QString();
            cella(2, QString(8, QLatin1Char(' ')), *inSospeso);
            cella(9, QStringLiteral(" "), *inSospeso);
          }
          QString& r = *inSospeso;
          cella(3, t.ora, r);
          cella(9, t.segno, r);
          cella(4, durata, r);
          cella(5, t.codice, r);
          cella(6, t.codice, r);
          cella(7, entrata, r);
          stampa(g.dip, r);
          inSospeso.reset();
        }
        continue;
      }

      if (t.tipo == QLatin1String("0") && t.codice == sel.Id_Op.trimmed()) {
        ++conta;
        oraUscita = t.ora;
        codiceUscita = t.codice;
        attesaRientro = true;
        inSospeso = QString();
        cella(2, t.ora, *inSospeso);
        cella(9, t.segno, *inSospeso);
      } else if (t.tipo == QLatin1String("1") && attesaRientro && inSospeso) {
        attesaRientro = false;
        ++conta;
        QString& r = *inSospeso;
        cella(3, t.ora, r);
        cella(9, t.segno, r);
        cella(4, engine::Calcola_Durata(oraUscita, t.ora), r);
        cella(5, codiceUscita, r);
        cella(6, codiceUscita, r);
        cella(7, t.codice, r);
        stampa(g.dip, r);
        inSospeso.reset();
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nome, e);
    }
  }
  return conta;
}

}  // namespace

void Stampa_Timbrature_x_Giorno(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                                const Selezioni_Timbrature& sel,
                                const std::function<void(const QString&)>& titolo,
                                const Verifica_Dipendente& verifica) {
  s.npag = 0;
  const int primo = s.Dt_In_T.right(2).toInt();
  const int ultimo = s.Dt_Fi_T.right(2).toInt();
  const auto giornoDelMese = [&s](int d) {
    return s.Dt_In_T.left(6) + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
  };
  // The punches of every day of the period are read together, instead of one read a day.
  QStringList giorni;
  for (int d = primo; d <= ultimo; ++d)
    if (QDate::fromString(giornoDelMese(d), QStringLiteral("yyyyMMdd")).isValid())
      giorni.append(giornoDelMese(d));
  auto perGiorno = timbratureDeiGiorni(ambiente, giorni);
  Nomi_Dei_Dipendenti nomi;
  for (int d = primo; d <= ultimo; ++d) {
    try {
      s.Cr = 0;
      const QString giorno = giornoDelMese(d);
      const QDate data = QDate::fromString(giorno, QStringLiteral("yyyyMMdd"));
      if (!data.isValid()) continue;
      // The weekday of the day's own date (1 Sunday .. 7 Saturday).
      QString settimana;
      engine::Leggi_Giorno(data.dayOfWeek() % 7 + 1, settimana);
      titolo(settimana + QLatin1Char(' ') + data.toString(QStringLiteral("dd/MM/yyyy")));
      const int contate = perGiorno
                              ? Esamina_Timbrature_Giorno(ambiente, s, uscita, sel, data,
                                                          std::move((*perGiorno)[giorno]), verifica, &nomi)
                              : Esamina_Presenze_x_Stampa_3(ambiente, s, uscita, sel, giorno, verifica);
      if (contate != 0) {
        Stampa_Riga(ambiente, s, uscita, Timbrature_Per_Giorno, QString::fromUtf8(Legenda_Timbrature));
        // A page with the legend alone is printed too: the run must end its document.
        s.StampatoQualcosa = 1;
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Stampa_Timbrature_x_Giorno"), e);
    }
  }
}

}  // namespace attendance::prints
