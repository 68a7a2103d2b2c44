/*
 * Invents the working history of each demo employee as a list of services, one or more for each
 * school year covered. profilo comes first and draws the post or duty, the school order and the
 * seat; storia then hands that profile to one of three builders, for external experts, permanent
 * staff or temporary staff, and sorts the result by start date. The builders start each service
 * from base and overwrite what differs. The random stream is passed through all of them, so the
 * order of the draws decides the data.
 */
#include "voved/demo_dati.h"
#include "voved/demo_servizi.h"

#include <algorithm>

namespace voved::demo::servizi {

namespace {

const QList<Cattedra>& cattedre() {
  // Profiles keep pointers to these elements, so the list is static and must not change once
  // built. A null competition class marks the religion post, which the builders recognise by that
  // alone.
  static const QList<Cattedra> elenco = {
      {"AA", "AAAA", "CO", "01", 25, {{"CAMPI", 25}}, 10},
      {"AA", "ADAA", "SO", "02", 25, {{"SOS", 25}}, 3},
      {"EE", "EEEE", "CO", "01", 24, {{"ITA", 7}, {"STO", 2}, {"GEO", 2}, {"EDCIV", 1}}, 12},
      {"EE", "EEEE", "CO", "01", 24, {{"MAT", 7}, {"SCI", 2}, {"TEC", 1}, {"MUS", 1}, {"ART", 1}}, 12},
      {"EE", "EEEE", "LI", "01", 24, {{"ING", 2}}, 4},
      {"EE", "ADEE", "SO", "02", 24, {{"SOS", 12}}, 6},
      {"EE", nullptr, "RC", "03", 24, {{"REL", 2}}, 3},
      {"MM", "A022", "CO", "01", 18, {{"ITA", 6}, {"STO", 2}, {"GEO", 1}}, 10},
      {"MM", "A028", "CO", "01", 18, {{"MAT", 4}, {"SCI", 2}}, 7},
      {"MM", "AB25", "CO", "01", 18, {{"ING", 3}}, 4},
      {"MM", "AA25", "CO", "01", 18, {{"FRA", 2}}, 2},
      {"MM", "A001", "CO", "01", 18, {{"ART", 2}}, 2},
      {"MM", "A030", "CO", "01", 18, {{"MUS", 2}}, 2},
      {"MM", "A049", "CO", "01", 18, {{"MOT", 2}}, 2},
      {"MM", "A060", "CO", "01", 18, {{"TEC", 2}}, 2},
      {"MM", "ADMM", "SO", "02", 18, {{"SOS", 9}}, 5},
  };
  return elenco;
}

// Experts under a contract of work: a few hours of music, sport or English conversation.
const QList<Cattedra>& esperti() {
  // Chosen with a plain draw and not through perPeso, so weights play no part here.
  static const QList<Cattedra> elenco = {
      {"MM", "A030", "PO", "04", 4, {{"MUS", 1}}, 1},
      {"MM", "A049", "PO", "04", 4, {{"MOT", 1}}, 1},
      {"MM", "AB25", "PO", "04", 4, {{"ING", 1}}, 1},
  };
  return elenco;
}

// Any order other than MM and SS, nursery and primary included, falls to K4.
const char* livelloDocente(const QString& ordine) {
  if (ordine == QLatin1String("MM")) return "K6";
  if (ordine == QLatin1String("SS")) return "K7";
  return "K4";
}

const QStringList& motiviSostituzione() {
  static const QStringList elenco = {"Malattia del titolare", "Maternità del titolare",
                                     "Congedo parentale del titolare", "Aspettativa del titolare",
                                     "Permesso per motivi di famiglia del titolare"};
  return elenco;
}

QString nominativo(Casuale& x) {
  return x.scegli(dati::cognomi()) + QLatin1Char(' ') +
         x.scegli(x.probabilita(0.7) ? dati::nomiFemminili() : dati::nomiMaschili());
}

// The shape of one service, filled in with what depends only on the employee and the year.
Servizio base(const Profilo& p, const QString& scuola, const QString& ordine) {
  Servizio s;
  s.scuola = scuola;
  s.ordine = ordine;
  // A teacher's level follows the order passed in, which for a year spent in another order is not
  // the profile's. A profile without a chair belongs to non-teaching staff and brings its own
  // level, with 36 hours.
  s.livello = p.cattedra ? QString::fromLatin1(livelloDocente(ordine)) : p.livello;
  s.ente = QStringLiteral("00001");
  s.previdenza = QStringLiteral("01");
  s.ore = p.cattedra ? p.cattedra->ore : 36;
  return s;
}

// Splits a full chair of the lower secondary school between the seat and one or two other schools.
void cattedraEsterna(Casuale& x, Servizio& s) {
  // The school and order must already be set, since the other schools are drawn against them. The
  // hours always add up to 18: 11 at the seat leave 7 elsewhere.
  s.ore = x.intero(9, 14);
  s.oreComplemento = 18 - s.ore;
  s.completamento << altraScuola(x, s.ordine, s.scuola);
  if (x.probabilita(0.3) && s.oreComplemento >= 4) s.completamento << altraScuola(x, s.ordine, s.scuola);
  // The second draw can hit the same school as the first, in which case one entry remains.
  s.completamento.removeDuplicates();
}

// One school year of temporary appointments: a yearly one, one to the end of the lessons, or a few
// short substitutions.
void annoDaPrecario(Casuale& x, const Profilo& p, int anno, int annoCorrente, QList<Servizio>& servizi) {
  const bool religione = p.cattedra && !p.cattedra->classeConcorso;
  // Only lower secondary teachers, and only in years more than two before the current one: with
  // 2020 as current year, up to 2017.
  const bool altroOrdine =
      p.cattedra && p.ordine == QLatin1String("MM") && anno < annoCorrente - 2 && x.probabilita(0.2);
  const QString ordine = altroOrdine ? QStringLiteral("SS") : p.ordine;
  // A year in the other order never uses the seat, because the seat belongs to the profile's own
  // order.
  const auto scuola = [&] { return x.probabilita(0.6) && !altroOrdine ? p.sede : altraScuola(x, ordine); };
  // One draw decides the kind of year: 0 to 39 an appointment to 31 August, 40 to 69 one to 30
  // June, 70 to 99 short substitutions.
  const int r = x.intero(0, 99);
  if (r < 70) {
    Servizio s = base(p, scuola(), ordine);
    s.autorita = religione ? QStringLiteral("DIOC") : QStringLiteral("UST");
    s.tipoServizio = altroOrdine ? QStringLiteral("04") : QStringLiteral("02");
    if (r < 40) {
      s.nomina = religione ? QStringLiteral("N04") : QStringLiteral("N01");
      s.inizio = QDate(anno, 9, x.intero(1, 15));
      s.fine = QDate(anno + 1, 8, 31);
    } else {
      s.nomina = religione ? QStringLiteral("N99") : QStringLiteral("N02");
      s.inizio = QDate(anno, 9, x.intero(10, 25));
      s.fine = QDate(anno + 1, 6, 30);
    }
    // Part hours and a chair split between schools exclude each other; the first also replaces the
    // appointment code set above.
    if (p.cattedra && ordine == QLatin1String("MM") && !religione) {
      if (x.probabilita(0.2)) {
        s.nomina = QStringLiteral("N08");
        s.ore = x.intero(6, 12);
        s.cattedraIntera = false;
      } else if (x.probabilita(0.2)) {
        cattedraEsterna(x, s);
      }
    } else if (!p.cattedra && x.probabilita(0.15)) {
      s.ore = 18;
      s.cattedraIntera = false;
    }
    if (x.probabilita(0.3)) {
      s.sostituito = nominativo(x);
      s.motivo = x.scegli(motiviSostituzione());
    }
    servizi << s;
    return;
  }
  // Short substitutions, one after the other.
  QDate da(anno, 9, x.intero(15, 30));
  // The last day on which a substitution may start. The current year stops at the end of January,
  // so its history does not run on to the summer.
  const QDate limite = anno == annoCorrente ? QDate(anno + 1, 1, 31) : QDate(anno + 1, 6, 10);
  const int quante = x.intero(2, 4);
  for (int i = 0; i < quante && da <= limite; ++i) {
    Servizio s = base(p, scuola(), ordine);
    s.nomina = religione ? QStringLiteral("N05") : QStringLiteral("N03");
    s.autorita = QStringLiteral("DS");
    s.tipoServizio = QStringLiteral("02");
    s.inizio = da;
    // The end is capped at 30 June: 60 days from 5 June would reach August and are cut. The next
    // start then lies past the limit and ends the loop.
    s.fine = std::min(da.addDays(x.intero(10, 90)), QDate(anno + 1, 6, 30));
    s.sostituito = nominativo(x);
    s.motivo = x.scegli(motiviSostituzione());
    if (x.probabilita(0.2)) {
      s.ore = p.cattedra ? std::max(4, p.cattedra->ore / 2) : 18;
      s.cattedraIntera = false;
    }
    servizi << s;
    // Counting from the end of the previous substitution keeps the periods from overlapping.
    da = s.fine.addDays(x.intero(3, 40));
  }
}

// A permanent employee: a few years of temporary appointments, the year of entry and then a record
// for every school year, the last one still running unless the employee has left.
QList<Servizio> storiaDiRuolo(Casuale& x, const Dipendente& d, const Profilo& p, int anno) {
  QList<Servizio> servizi;
  // The career starts 5 to 18 years back, but not before the year the employee turns 23 and not
  // after the current one. With 2020, a draw of 12 and birth in 1990, the later of 2008 and 2013
  // wins.
  const int primo = std::min(anno, std::max(anno - x.intero(5, 18), d.nascita.year() + 23));
  const int entrata = std::min(anno, primo + x.intero(1, 3));
  // Leaving is possible only for those who entered at least two years ago. As it goes back two
  // years at most, the last year never falls before the entry.
  const bool cessato = entrata < anno - 1 && x.probabilita(0.05);
  const int ultimo = cessato ? anno - x.intero(1, 2) : anno;
  // From this year on the employee works at the present seat; earlier permanent years are all
  // spent at the one school drawn as altrove.
  const int arrivo = std::max(entrata, ultimo - x.intero(0, 6));
  const bool religione = p.cattedra && !p.cattedra->classeConcorso;
  // These traits are drawn once for the whole career, so a split or reduced post stays so in every
  // permanent year.
  const bool esterna = p.cattedra && p.ordine == QLatin1String("MM") && !religione && x.probabilita(0.15);
  const bool ridotto = x.probabilita(0.05);
  const bool eccedenti = p.cattedra && p.ordine == QLatin1String("MM") && !religione && x.probabilita(0.25);
  QString altrove = altraScuola(x, p.ordine);
  for (int y = primo; y <= ultimo; ++y) {
    if (y < entrata) {
      annoDaPrecario(x, p, y, anno, servizi);
      continue;
    }
    Servizio s = base(p, y >= arrivo ? p.sede : altrove, p.ordine);
    s.nomina = y == entrata ? QStringLiteral("R02") : QStringLiteral("R01");
    s.autorita = y < anno - 8 ? QStringLiteral("USR") : QStringLiteral("UST");
    s.tipoServizio = QStringLiteral("01");
    s.inizio = QDate(y, 9, 1);
    // A null end date marks the service still running; it occurs only in the current year.
    s.fine = y == anno ? QDate() : QDate(y + 1, 8, 31);
    if (esterna) {
      cattedraEsterna(x, s);
    } else if (ridotto) {
      s.ore = p.cattedra ? p.cattedra->ore / 2 : 18;
      s.cattedraIntera = false;
    }
    servizi << s;
    // Extra hours of the lower secondary school, a service of their own beside the chair.
    if (eccedenti && y >= anno - 2 && x.probabilita(0.6)) {
      Servizio e = base(p, s.scuola, p.ordine);
      e.nomina = QStringLiteral("N09");
      e.autorita = QStringLiteral("DS");
      e.tipoServizio = QStringLiteral("01");
      e.inizio = QDate(y, 10, x.intero(1, 15));
      e.fine = QDate(y + 1, 6, 10);
      e.ore = x.intero(1, 3);
      e.cattedraIntera = false;
      servizi << e;
    }
  }
  return servizi;
}

QList<Servizio> storiaDaPrecario(Casuale& x, const Dipendente& d, const Profilo& p, int anno) {
  QList<Servizio> servizi;
  const int primo = std::min(anno, std::max(anno - x.intero(3, 7), d.nascita.year() + 22));
  // Stopping a year early needs a first year before the current one, otherwise the loop would
  // produce no service at all.
  const int ultimo = x.probabilita(0.08) && primo < anno ? anno - 1 : anno;
  for (int y = primo; y <= ultimo; ++y) annoDaPrecario(x, p, y, anno, servizi);
  return servizi;
}

// An external expert: a contract of a few hours in the current school year, often in the one before.
QList<Servizio> storiaDaEstraneo(Casuale& x, const Profilo& p, int anno) {
  QList<Servizio> servizi;
  // Starts from last year or from this one, giving two contracts or one.
  for (int y = x.probabilita(0.5) ? anno - 1 : anno; y <= anno; ++y) {
    Servizio s = base(p, p.sede, p.ordine);
    s.nomina = QStringLiteral("X01");
    s.autorita = QStringLiteral("DS");
    // Replaces the teacher's level that base derives from the chair.
    s.livello = QStringLiteral("KE");
    s.ente = QStringLiteral("00002");
    s.previdenza = QStringLiteral("03");
    s.inizio = QDate(y, 11, x.intero(4, 28));
    s.fine = QDate(y + 1, 4, 30);
    // Relies on profilo, which gives every external expert a chair.
    s.ore = p.cattedra->ore;
    s.cattedraIntera = false;
    servizi << s;
  }
  return servizi;
}

// Picks an element with a chance proportional to its weight. The result refers into the list,
// which has to outlive it, and the weights must add up to at least 1.
template <class T>
const T& perPeso(Casuale& x, const QList<T>& elenco) {
  int totale = 0;
  for (const T& e : elenco) totale += e.peso;
  int r = x.intero(0, totale - 1);
  for (const T& e : elenco) {
    // The draw is used up weight by weight. With weights 60, 28, 6, 3, 3 a draw of 65 passes the
    // first, leaves 5 and stops at the second.
    if (r < e.peso) return e;
    r -= e.peso;
  }
  return elenco.last();
}

}  // namespace

QString sedePropria(Casuale& x, const QString& ordine) {
  QStringList sedi;
  for (const auto& s : dati::scuoleDiServizio())
    if (s.sede && ordine == QLatin1String(s.ordine)) sedi << QString::fromLatin1(s.codice);
  return x.scegli(sedi);
}

// Draws among the schools of the order that are not seats of the institute, leaving out the one
// given.
QString altraScuola(Casuale& x, const QString& ordine, const QString& diversaDa) {
  QStringList altre;
  for (const auto& s : dati::scuoleDiServizio())
    if (!s.sede && ordine == QLatin1String(s.ordine) && diversaDa != QLatin1String(s.codice))
      altre << QString::fromLatin1(s.codice);
  return x.scegli(altre);
}

// Experts and teachers get a chair and no duty, the others a duty with its level and no chair; the
// rest of the code tells them apart by that pointer. The flag belongs to the caller and must be
// kept from one employee to the next.
Profilo profilo(Casuale& x, const Dipendente& d, bool& direttoreAssegnato) {
  Profilo p;
  if (d.estraneo) {
    p.cattedra = &x.scegli(esperti());
  } else if (d.docente) {
    p.cattedra = &perPeso(x, cattedre());
  } else {
    struct Mansione {
      const char* id;
      const char* livello;
      const char* ordine;
      int peso;
    };
    static const QList<Mansione> mansioni = {
        {"CS", "K1", nullptr, 60}, {"AA", "K2", "IC", 28}, {"AT", "K2", "MM", 6},
        {"CO", "K2", "AA", 3},     {"GU", "KA", "AA", 3},
    };
    const Mansione& m = perPeso(x, mansioni);
    p.mansione = QString::fromLatin1(m.id);
    p.livello = QString::fromLatin1(m.livello);
    // EE is listed twice to double its chance. Only the duty without a fixed order draws from
    // here.
    static const QStringList ordiniBidelli = {"IC", "AA", "EE", "EE", "MM"};
    p.ordine = m.ordine ? QString::fromLatin1(m.ordine) : x.scegli(ordiniBidelli);
    // The institute has one director of administration, a permanent member of the office.
    if (d.diRuolo && (!direttoreAssegnato || x.probabilita(0.01))) {
      direttoreAssegnato = true;
      p.mansione = QStringLiteral("DS");
      p.livello = QStringLiteral("K3");
      p.ordine = QStringLiteral("IC");
    }
  }
  if (p.cattedra) p.ordine = QString::fromLatin1(p.cattedra->ordine);
  // The order has to be settled by now, whether it came from the chair or from the duty, because
  // the seat is looked up by it.
  p.sede = sedePropria(x, p.ordine);
  return p;
}

QList<Servizio> storia(Casuale& x, const Dipendente& d, const Profilo& p, int anno) {
  QList<Servizio> servizi = d.estraneo  ? storiaDaEstraneo(x, p, anno)
                            : d.diRuolo ? storiaDiRuolo(x, d, p, anno)
                                        : storiaDaPrecario(x, d, p, anno);
  // Services that start on the same day keep the order in which the builder added them.
  std::stable_sort(servizi.begin(), servizi.end(),
                   [](const Servizio& a, const Servizio& b) { return a.inizio < b.inizio; });
  return servizi;
}

}  // namespace voved::demo::servizi
