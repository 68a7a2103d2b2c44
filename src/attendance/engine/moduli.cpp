/*
 * Finds which schedule module applies to an employee and what it prescribes for a day or a week,
 * from tb_peo_dipor, tb_peo_orariom and tb_peo_orario. Inside a run most lookups go through three
 * steps: results already worked out, then the table rows held for the run, then a query for the
 * single key. Outside a run the memory pointer is null and results live in storage local to the
 * call. Failures while reading are shown in a message box and not passed on, so the out parameters
 * may still hold what the caller put there.
 */
#include "attendance/engine/moduli.h"

#include "attendance/engine/letture.h"
#include "attendance/engine/testi.h"
#include "attendance/ora_del_giorno.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

#include <QHash>

namespace attendance::engine {

namespace {

// A schedule column's time as hh.mm.ss, "" when not set.
QString orarioDellaColonna(const platform::db::Recordset& rs, const char* nome) {
  return Orologio_Memorizzato(rs.value(QString::fromLatin1(nome)));
}

// A time that is not set counts as 0, so a shift with neither time adds 0 - 0 to a day's total.
int minuti(const platform::db::Recordset& rs, const char* nome) {
  const QString t = orarioDellaColonna(rs, nome);
  return t.isEmpty() ? 0 : Minuti_Orologio(t);
}

// One day of a module's schedule as the engine uses it: the four times (entry, exit, second entry,
// second exit) as hh.mm.ss, with whether each is Null.
struct Orario_Del_Giorno {
  // False when the module has no row for the weekday; the absence is remembered like a found day,
  // so it is not looked up again during the run.
  bool trovato = false;
  // Null is kept apart from an empty clock text because Leggi_Id_tb_peo_orario treats them
  // differently: Null ends the search, an empty text falls back to the other shift.
  bool nullo[4] = {true, true, true, true};
  QString orologio[4];

  int minuti(int i) const { return orologio[i].isEmpty() ? 0 : Minuti_Orologio(orologio[i]); }
};

// Inside a run, the schedule days already read, by school, module and day: every working day of
// every employee asks for one, and they do not change during the run.
struct Orari_Del_Giorno_Della_Corsa {
  QHash<std::pair<QString, std::pair<int, int>>, Orario_Del_Giorno> giorni;
  // The day last asked, which each punch of a day asks again; an entry of `giorni`, which stays in
  // place until the next one is added, when this becomes that one.
  const Orario_Del_Giorno* ultimo = nullptr;
  QString ultimaSede;
  int ultimoModulo = 0, ultimoGiorno = 0;

  // Keeps the address of `o`, so it must be an entry of `giorni` and not a local copy; the three
  // key values must change together with it.
  const Orario_Del_Giorno& ricorda(const QString& sede, int modulo, int giorno, const Orario_Del_Giorno& o) {
    ultimo = &o;
    ultimaSede = sede;
    ultimoModulo = modulo;
    ultimoGiorno = giorno;
    return o;
  }
};

// Both ways give the four time columns, which is all that the caller reads; the row may come from
// the rows held for the run or from a query for this one day.
platform::db::Recordset rigaGiorno(platform::Ambiente& ambiente, const QString& sede, int modulo,
                                   int giorno) {
  if (auto righe = Righe_Della_Corsa(
          ambiente,
          QStringLiteral(
              "SELECT fs_orario_sc, fi_orario_id, fi_orario_day, fi_orario_day AS giorno, ft_orario_e, "
              "ft_orario_u, ft_orario_er, ft_orario_ur FROM tb_peo_orario ORDER BY fs_orario_sc, "
              "fi_orario_id, fi_orario_day"),
          QStringLiteral("tb_peo_orario"), {"fs_orario_sc", "fi_orario_id", "fi_orario_day"},
          {sede, modulo, giorno}))
    return std::move(*righe);
  return ambiente.connessione().query(
      QStringLiteral("SELECT ft_orario_e, ft_orario_u, ft_orario_er, ft_orario_ur FROM tb_peo_orario WHERE "
                     "fs_orario_sc = ? AND fi_orario_id = ? AND fi_orario_day = ?"),
      {sede, modulo, giorno});
}

// The position is the index used throughout: 0 and 1 are the first shift, 2 and 3 the second, even
// for entry and odd for exit. Changing the order would make the readers below pick the wrong time.
constexpr const char* Colonne_Orario[4] = {"ft_orario_e", "ft_orario_u", "ft_orario_er", "ft_orario_ur"};

// The schedule day, kept in the run's memory or, outside a run, in `proprio`.
const Orario_Del_Giorno& leggiOrarioGiorno(platform::Ambiente& ambiente, const QString& sede, int modulo,
                                           int giorno, Orario_Del_Giorno& proprio) {
  // Null outside a run; then nothing is remembered and the result is a reference to `proprio`,
  // which must outlive its use by the caller.
  auto* corsa = output::memo_letture(ambiente).dellaCorsa<Orari_Del_Giorno_Della_Corsa>();
  if (corsa && corsa->ultimo && corsa->ultimoModulo == modulo && corsa->ultimoGiorno == giorno &&
      corsa->ultimaSede == sede)
    return *corsa->ultimo;
  const std::pair<QString, std::pair<int, int>> chiave{sede, {modulo, giorno}};
  if (corsa) {
    if (const auto it = corsa->giorni.constFind(chiave); it != corsa->giorni.constEnd())
      return corsa->ricorda(sede, modulo, giorno, it.value());
  }
  const platform::db::Recordset rs = rigaGiorno(ambiente, sede, modulo, giorno);
  // The day is filled in the caller's storage in both cases; inside a run a copy of it goes into
  // the table, and the reference returned is to that copy.
  Orario_Del_Giorno& letto = proprio;
  letto.trovato = !rs.eof();
  if (letto.trovato) {
    for (int i = 0; i < 4; ++i) {
      const QString nome = QString::fromLatin1(Colonne_Orario[i]);
      letto.nullo[i] = rs.isNull(nome);
      letto.orologio[i] = Orologio_Memorizzato(rs.value(nome));
    }
  }
  if (corsa) return corsa->ricorda(sede, modulo, giorno, corsa->giorni.insert(chiave, letto).value());
  return letto;
}

// An employee's module assignments at one school, latest first, as Leggi_Modulo_Orario_Dip walks
// them: the module (none when Null) and the first day (yyyymmdd).
struct Modulo_Assegnato {
  // Kept as a flag of its own so that a Null module is not mistaken for module 0.
  bool senzaModulo = true;
  int modulo = 0;
  QString inizio;
};

// Inside a run, the assignments already read, by employee and school: every day of the months
// before the printed one asks for them.
struct Moduli_Assegnati_Della_Corsa {
  QHash<QString, std::vector<Modulo_Assegnato>> righe;
  // The last asked, which the days of one employee ask again and again.
  QString ultimoDipendente, ultimaSede;
  // Points into `righe`, where an insertion can move the entries; moduliAssegnati therefore sets
  // it again in the same statement that inserts.
  const std::vector<Modulo_Assegnato>* ultime = nullptr;
};

// The moduli of one employee at one school; `propri` holds them outside a run.
const std::vector<Modulo_Assegnato>* moduliAssegnati(platform::Ambiente& ambiente, const QString& dipendente,
                                                     const QString& sede, std::vector<Modulo_Assegnato>& propri) {
  auto* corsa = output::memo_letture(ambiente).dellaCorsa<Moduli_Assegnati_Della_Corsa>();
  QString chiave;
  if (corsa) {
    if (corsa->ultime && corsa->ultimoDipendente == dipendente && corsa->ultimaSede == sede) return corsa->ultime;
    // The separator keeps different pairs apart: without it employee "12" at school "3" and
    // employee "1" at school "23" would share one key.
    chiave = dipendente + QChar(0x1f) + sede;
    if (const auto it = corsa->righe.constFind(chiave); it != corsa->righe.constEnd()) {
      corsa->ultimoDipendente = dipendente;
      corsa->ultimaSede = sede;
      return corsa->ultime = &it.value();
    }
  }
  auto memoria = Righe_Della_Corsa(
      ambiente,
      QStringLiteral(
          "SELECT fs_dipor_dip, fs_dipor_sc, fi_dipor_prog, fi_dipor_id, fd_dipor_ini FROM tb_peo_dipor "
          "ORDER BY fs_dipor_dip, fs_dipor_sc, fd_dipor_ini DESC, fi_dipor_prog DESC"),
      QStringLiteral("tb_peo_dipor"), {"fs_dipor_dip", "fs_dipor_sc"}, {dipendente, sede});
  // Both queries order by start and then by progressive, descending. Leggi_Modulo_Orario_Dip
  // relies on this order, since it stops at the first row that has begun.
  platform::db::Recordset rs =
      memoria ? std::move(*memoria)
              : ambiente.connessione().query(
                    QStringLiteral(
                        "SELECT fi_dipor_id, fd_dipor_ini FROM tb_peo_dipor WHERE fs_dipor_dip = ? AND "
                        "fs_dipor_sc = ? ORDER BY fd_dipor_ini DESC, fi_dipor_prog DESC"),
                    {dipendente, sede});
  std::vector<Modulo_Assegnato> righe;
  for (; !rs.eof(); rs.moveNext()) {
    Modulo_Assegnato a;
    a.senzaModulo = rs.isNull(QStringLiteral("fi_dipor_id"));
    if (!a.senzaModulo) a.modulo = rs.value(QStringLiteral("fi_dipor_id")).toInt();
    a.inizio = Data_Otto_Cifre(rs.value(QStringLiteral("fd_dipor_ini")));
    righe.push_back(std::move(a));
  }
  if (!corsa) {
    propri = std::move(righe);
    return &propri;
  }
  // Adding to the table may move its entries: the last asked is the one just added.
  corsa->ultimoDipendente = dipendente;
  corsa->ultimaSede = sede;
  // An empty list is stored too, so an employee without assignments costs one read per run.
  return corsa->ultime = &corsa->righe.insert(chiave, std::move(righe)).value();
}

// Inside a run, the modules already read by school and number: found, with their description.
struct Modulo_Letto {
  bool trovato = false;
  QString descrizione;
};
// Holds the answers of Leggi_Id_Modulo_Orario, including "not found", under a key made of school
// and number.
struct Moduli_Letti_Della_Corsa {
  QHash<QString, Modulo_Letto> moduli;
  // The last asked: an employee's days mostly ask for the same module.
  bool ultimoNoto = false;
  QString ultimaSede;
  int ultimoNumero = 0;
  // A copy and not a pointer into `moduli`, so later insertions cannot invalidate it.
  Modulo_Letto ultimo;
};

}  // namespace

// Walks the assignments from the latest back and stops at the first one begun by `data`. With
// module 3 from 20240301 and module 2 from 20240101, the day 20240215 passes over 3 and stops at
// 2. The day 20231220 meets no stop and ends with the last row walked, again module 2.
void Leggi_Modulo_Orario_Dip(platform::Ambiente& ambiente, const QString& dipendente, const QString& sede,
                             const QString& data, int& modulo) {
  try {
    // Declared before the reference to the rows because outside a run that reference points at
    // this vector.
    std::vector<Modulo_Assegnato> propri;
    const std::vector<Modulo_Assegnato>& righe = *moduliAssegnati(ambiente, dipendente, sede, propri);
    if (righe.empty()) {
      modulo = 1;
      return;
    }
    QString inizio;
    for (const Modulo_Assegnato& a : righe) {
      // A row without a module keeps the number set by the rows walked before it or, on the first
      // row, the caller's.
      if (!a.senzaModulo) modulo = a.modulo;
      if (!a.inizio.isEmpty()) inizio = a.inizio;
      // Compared as text, which follows the calendar because both sides are yyyymmdd. A row with
      // no start is judged by the start of the row before it; on the first row the empty text
      // makes the test true at once.
      if (data >= inizio) break;
    }
  } catch (const std::exception& e) {
    // A platform error brings its own number and description; any other exception is shown under
    // the general internal number with its what() text.
    const platform::Errore* errore = dynamic_cast<const platform::Errore*>(&e);
    ambiente.host().messageBox(
        QStringLiteral("Si è verificato un errore nella Sub Leggi_Modulo_Orario_Dip") + shell::ACapo +
            shell::Str(errore ? errore->numero() : shell::Errore_Interno) + QLatin1Char('-') +
            (errore ? errore->descrizione() : QString::fromUtf8(e.what())),
        platform::mb::Critical);
  }
}

// Reads the table directly at each call, without the run's memory, and covers every school.
// `salta` is set to 1 but not reset to 0, so the caller must initialise it.
std::vector<Assegnazione> Leggi_Tutti_Moduli_Orario(platform::Ambiente& ambiente, const QString& dipendente,
                                                    int& salta) {
  std::vector<Assegnazione> righe;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fs_dipor_sc, fi_dipor_id, fi_dipor_prog, fd_dipor_ini, fd_dipor_end FROM tb_peo_dipor "
            "WHERE fs_dipor_dip = ? ORDER BY fd_dipor_ini, fi_dipor_prog"),
        {dipendente});
    for (; !rs.eof(); rs.moveNext()) {
      Assegnazione a;
      a.sede = rs.text(QStringLiteral("fs_dipor_sc"));
      // Left without a value for Null, so that the caller can tell it from module 0.
      if (!rs.isNull(QStringLiteral("fi_dipor_id")))
        a.modulo = rs.value(QStringLiteral("fi_dipor_id")).toInt();
      a.progressivo = rs.value(QStringLiteral("fi_dipor_prog")).toInt();
      a.inizio = Data_Otto_Cifre(rs.value(QStringLiteral("fd_dipor_ini")));
      a.fine = Data_Otto_Cifre(rs.value(QStringLiteral("fd_dipor_end")));
      righe.push_back(a);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Tutti_Moduli_Orario"), e);
    // Drops the rows read before the failure, so the caller gets the whole list or none of it;
    // `salta` then becomes 1 just as for an employee without assignments.
    righe.clear();
  }
  if (righe.empty()) salta = 1;
  return righe;
}

// Tries the last module asked, then the table of the run, then the database. `id` is both input
// and output: a blank one comes back as "1". `ok` becomes 1 both for a missing module and for a
// failed read.
void Leggi_Id_Modulo_Orario(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& sede, QString& id,
                            int& ok, QString& descrizione, int& blocco_e, int& blocco_u) {
  ok = 0;
  if (id.trimmed().isEmpty()) id = QStringLiteral("1");
  blocco_e = 0;
  blocco_u = 0;
  try {
    const int numero = static_cast<int>(Val(id));
    auto* corsa = output::memo_letture(ambiente).dellaCorsa<Moduli_Letti_Della_Corsa>();
    const bool ultimo = corsa && corsa->ultimoNoto && corsa->ultimoNumero == numero && corsa->ultimaSede == sede;
    // The key is built just when the table will be consulted, which spares the text work when the
    // same module is asked for again.
    const QString chiave = corsa && !ultimo ? sede + QChar(0x1f) + QString::number(numero) : QString();
    Modulo_Letto letto;
    bool noto = false;
    if (ultimo) {
      letto = corsa->ultimo;
      noto = true;
    } else if (corsa) {
      if (const auto it = corsa->moduli.constFind(chiave); it != corsa->moduli.constEnd()) {
        letto = it.value();
        noto = true;
      }
    }
    if (!noto) {
      auto memoria = Righe_Della_Corsa(
          ambiente,
          QStringLiteral("SELECT fs_orariom_sc, fi_orariom_id, fi_orariom_id AS id, "
                         "fs_orariom_desc FROM tb_peo_orariom ORDER BY fs_orariom_sc, "
                         "fi_orariom_id"),
          QStringLiteral("tb_peo_orariom"), {"fs_orariom_sc", "fi_orariom_id"}, {sede, numero});
      platform::db::Recordset rs =
          memoria ? std::move(*memoria)
                  : ambiente.connessione().query(
                        QStringLiteral("SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = ? AND "
                                       "fi_orariom_id = ?"),
                        {sede, numero});
      letto.trovato = !rs.eof();
      if (letto.trovato) letto.descrizione = rs.text(QStringLiteral("fs_orariom_desc"));
      // Stored even when nothing was found; the later lines still set `ok` and build the report
      // key from the remembered answer.
      if (corsa) corsa->moduli.insert(chiave, letto);
    }
    if (corsa && !ultimo) {
      corsa->ultimoNoto = true;
      corsa->ultimaSede = sede;
      corsa->ultimoNumero = numero;
      corsa->ultimo = letto;
    }
    if (!letto.trovato) {
      ok = 1;
      const QString segnalato = QStringLiteral("modulo|") + sede + QLatin1Char('|') + QString::number(Val(id));
      // The insertion succeeds the first time a school and number are met, so the message appears
      // once while `ok` becomes 1 on every call with that module.
      if (s.Segnalati.insert(segnalato).second)
        ambiente.host().messageBox(
            QStringLiteral("Il codice modulo orario <") + id +
                QStringLiteral("> indicato non Esiste - Errore nella Sub Leggi_Id_Modulo_Orario"),
            platform::mb::Critical);
    } else {
      descrizione = letto.descrizione;
    }
  } catch (const std::exception& e) {
    ok = 1;
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Modulo_Orario"), e);
  }
  // Positions count from 0, so 36 and 37 are the 37th and 38th characters: "1" and "0" there give
  // 1 for entry and 0 for exit. They are read after the try from whatever `descrizione` holds,
  // which is the caller's own text when no module was read.
  blocco_e = static_cast<int>(Val(QStringView(descrizione).mid(36, 1)));
  blocco_u = static_cast<int>(Val(QStringView(descrizione).mid(37, 1)));
}

namespace {

// Inside a run, the weekly schedule of each module as its read gave it: the weekday and its line,
// for the rows of the module read without a fault.
struct Orari_Settimanali_Della_Corsa {
  // The finished lines are stored, not the rows, so a repeated request only copies them into the
  // state.
  QHash<std::pair<QString, int>, std::vector<std::pair<int, QString>>> perModulo;
};

}  // namespace

void Leggi_Orario_Settimanale(platform::Ambiente& ambiente, Stato_QVORSTFP& s, const QString& sede,
                              int modulo) {
  // Every sheet of a run asks for the schedule of its modules, mostly the same few.
  auto* corsa = output::memo_letture(ambiente).dellaCorsa<Orari_Settimanali_Della_Corsa>();
  if (corsa) {
    if (const auto it = corsa->perModulo.constFind({sede, modulo}); it != corsa->perModulo.constEnd()) {
      // Touches just the weekdays the module has rows for, so the other entries stay as they are,
      // exactly as after a read from the database.
      for (const auto& [giorno, riga] : it.value()) s.Orario_Settimana[giorno] = riga;
      return;
    }
  }
  // Collects what this read writes into the state, in a form that can be replayed for the next
  // sheet.
  std::vector<std::pair<int, QString>> lette;
  bool sano = true;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral(
            "SELECT fi_orario_day, ft_orario_e, ft_orario_u, ft_orario_er, ft_orario_ur FROM tb_peo_orario "
            "WHERE fs_orario_sc = ? AND fi_orario_id = ?"),
        {sede, modulo});
    for (; !rs.eof(); rs.moveNext()) {
      QStringList pezzi;
      for (const char* c : {"ft_orario_e", "ft_orario_u", "ft_orario_er", "ft_orario_ur"}) {
        const QString t = orarioDellaColonna(rs, c);
        // The first five characters of hh.mm.ss are hh.mm; a time that is not set still takes its
        // five places, which keeps the line at a fixed width.
        pezzi << (t.isEmpty() ? QStringLiteral("00.00") : t.left(5));
      }
      // Sums the two shifts: 08.00-13.00 and 14.00-17.00 give 300 + 180 = 480, and the line
      // becomes "08.00-13.00-14.00-17.00480". A total of 90 is padded to " 90".
      const int totale = (minuti(rs, "ft_orario_u") - minuti(rs, "ft_orario_e")) +
                         (minuti(rs, "ft_orario_ur") - minuti(rs, "ft_orario_er"));
      const int giorno = rs.value(QStringLiteral("fi_orario_day")).toInt();
      // The day is used as an index, so it is checked before the write. A row outside 0 to 7 is
      // reported and passed over while the remaining rows are still loaded.
      if (giorno < 0 || giorno > 7) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Orario_Settimanale"),
                                 platform::Errore(platform::codici::IndiceFuoriIntervallo));
        sano = false;
        continue;
      }
      s.Orario_Settimana[giorno] =
          pezzi.join(QLatin1Char('-')) + QString::number(totale).rightJustified(3).right(3);
      lette.emplace_back(giorno, s.Orario_Settimana[giorno]);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Orario_Settimanale"), e);
    sano = false;
  }
  // A module whose read met a fault is read again, and the fault told again, the next time.
  if (corsa && sano) corsa->perModulo.insert({sede, modulo}, std::move(lette));
}

// A day without a row gives 0. If reading fails, `ora_rif` keeps the caller's value, since it is
// assigned after the last lookup.
void Leggi_Orario_Giornaliero(platform::Ambiente& ambiente, const QString& sede, int modulo,
                              int giorno_settimana, const QString& prima_entrata, int& ora_rif) {
  try {
    const int t1 = prima_entrata.isEmpty() ? 0 : Minuti_Orologio(prima_entrata);
    Orario_Del_Giorno proprio;
    const Orario_Del_Giorno& orario = leggiOrarioGiorno(ambiente, sede, modulo, giorno_settimana, proprio);
    if (!orario.trovato) {
      ora_rif = 0;
      return;
    }
    const int e1 = orario.minuti(0), u1 = orario.minuti(1);
    const int e2 = orario.minuti(2), u2 = orario.minuti(3);
    const int d1 = u1 - e1, d2 = u2 - e2;
    ora_rif = d1 + d2;
    // Takes the shift whose entry is nearer to the first punch. With 06.00-14.00 and 14.00-22.00
    // the sum is 960, and an entry at 13.50 is 470 minutes from the first start and 10 from the
    // second, so the second shift's 480 are used. A tie goes to the second shift; without a punch
    // the distance is measured from midnight. A split day of 300 + 180 stays at 480.
    if (d1 + d2 > 540) ora_rif = std::abs(e1 - t1) < std::abs(e2 - t1) ? d1 : d2;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Orario_Giornaliero"), e);
  }
}

// Chooses a shift by the hour of the punch, then falls back to the other one if the chosen time is
// empty. An entry at 08.05 looks at index 0 and then 2; an exit at 17.30 looks at index 3 and then
// 1.
void Leggi_Id_tb_peo_orario(platform::Ambiente& ambiente, const QString& sede, int modulo,
                            int giorno_settimana, const QString& e_u, const QString& ora_timbr, int& salta,
                            QString& orario) {
  salta = 0;
  try {
    Orario_Del_Giorno proprio;
    const Orario_Del_Giorno& giorno = leggiOrarioGiorno(ambiente, sede, modulo, giorno_settimana, proprio);
    // Hours and minutes are read as one decimal number, so 14.10 is compared as 14.1 and not as a
    // fraction of an hour.
    const double h = Val(QStringView(ora_timbr).left(8));
    int primaria = 0;
    int riserva = 0;
    if (e_u == QStringLiteral("E")) {
      primaria = h <= 13 ? 0 : 2;
      riserva = h <= 13 ? 2 : 0;
    } else if (e_u == QStringLiteral("U")) {
      primaria = h <= 14.1 ? 1 : 3;
      riserva = h <= 14.1 ? 3 : 1;
    } else {
      // A punch that is neither "E" nor "U" leaves `orario` as it was and `salta` at 0.
      return;
    }
    if (!giorno.trovato) {
      salta = 1;
      return;
    }
    // Null in the chosen column ends the search without trying the other shift, and `orario` keeps
    // the caller's value.
    if (giorno.nullo[primaria]) return;
    const QString& p = giorno.orologio[primaria];
    if (!p.isEmpty()) {
      orario = p;
      return;
    }
    const QString& r = giorno.orologio[riserva];
    // "0" tells the caller that the row exists but neither shift has a time for this kind of
    // punch.
    orario = r.isEmpty() ? QStringLiteral("0") : r;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_tb_peo_orario"), e);
  }
}

// Characters 1 to 7 of `tp_orario`, counted from 0, mark the working days with "s", and the four
// from position 8 hold the minutes to share out. With five days marked and "2400" the average is
// 480: a marked weekday gets 480 in `minuti_gio`, an unmarked one 0.
bool Calcola_Orario_Medio_Giornaliero(int giorno_settimana, const QString& tp_orario, int& media_gio,
                                      int& minuti_gio) {
  int lavorativi = 0;
  for (int i = 1; i <= 7; ++i)
    if (tp_orario.mid(i, 1) == QStringLiteral("s")) ++lavorativi;
  // Leaves before either output is written and keeps the division below from having a zero
  // divisor.
  if (lavorativi == 0) return false;
  // The cast drops the fraction: 2000 minutes over six days give 333.
  media_gio = static_cast<int>(Val(QStringView(tp_orario).mid(8, 4)) / lavorativi);
  minuti_gio = tp_orario.mid(giorno_settimana, 1) == QStringLiteral("s") ? media_gio : 0;
  return true;
}

}  // namespace attendance::engine
