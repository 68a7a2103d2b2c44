/*
 * Turns a fixed-width selection string into readable phrases. Three tables, one per kind of
 * selection, say which characters to look at, when they count as set, and what to print.
 * Riepilogo_Selezione picks a table by index and walks it in order, so the order of the rows is
 * the order of the phrases; Vis_Lista_Selezioni does the same for a string held by the window. A
 * new selection normally needs just a new table row, with positions that match what the dialogs
 * write.
 */
#include "prints/students/riepilogo_selezioni.h"

#include "prints/students/qvalstal.h"
#include "shell/numeri.h"

#include <functional>

namespace prints::students {

namespace {

const QString kACapo = QStringLiteral("\r\n");

// One row of a summary: the run of positions (from 1), whether it is set, the phrase and what
// follows the phrase.
struct Riga_Riepilogo {
  // Counted from 1; run() takes the one off for mid().
  int inizio;
  int lunghezza;
  std::function<bool(const QString&)> attiva;
  const char* frase;
  // Receives the whole selection besides the run, because some phrases print characters outside
  // the run that was tested.
  std::function<QString(const QString& selezione, const QString& run)> segue;
};

QString run(const QString& s, int inizio, int lunghezza) {
  return s.mid(inizio - 1, lunghezza);
}

// The comparison is of whole texts, so `nessuno` must be as long as the run: a run of four needs
// "0000", as "0" would always differ.
bool diverso(const QString& valore, const char* nessuno) {
  return valore != QLatin1String(nessuno);
}

// The returned test keeps the pointer, not a copy, and lives as long as the static tables, so
// `nessuno` has to be a string literal.
auto nonVale(const char* nessuno) {
  return [nessuno](const QString& v) { return diverso(v, nessuno); };
}
auto nonVuoto() {
  return [](const QString& v) { return !v.trimmed().isEmpty(); };
}
auto nonVale_Ripulito(const char* nessuno) {
  return [nessuno](const QString& v) { return diverso(v.trimmed(), nessuno); };
}
auto ilRun() {
  return [](const QString&, const QString& v) { return v; };
}
auto ilRun_Ripulito() {
  return [](const QString&, const QString& v) { return v.trimmed(); };
}
auto niente() {
  return [](const QString&, const QString&) { return QString(); };
}
// A date stored year, month, day from position p, shown day, month, year without separators.
auto data(int p) {
  // With p = 24 and "20100905" at positions 24 to 31, the parts are "05", "09" and "2010", giving
  // "05092010".
  return [p](const QString& s, const QString&) { return run(s, p + 6, 2) + run(s, p + 4, 2) + run(s, p, 4); };
}

const std::vector<Riga_Riepilogo>& righeAnagrafico() {
  // Built on the first call and kept. The runs follow one another from 1 to 45 without a gap, so a
  // changed length would move every start after it.
  static const std::vector<Riga_Riepilogo> righe = {
      {1, 1, nonVale("0"), "Sesso = ", ilRun()},
      {2, 1, [](const QString& v) { return shell::Valore_Iniziale(v) != 0; }, " Stato di provenienza = ",
       [](const QString&, const QString& v) {
         static const char* const aree[] = {"", "Paesi Cee", "Paesi Extra Cee", "Italia",
                                            "Paesi diversi da Italia"};
         // Index 0 of `aree` is a filler. A number above 4 passes the test but has no name, so the
         // phrase stands alone.
         const int n = int(shell::Valore_Iniziale(v));
         return n >= 1 && n <= 4 ? QString::fromUtf8(aree[n]) : QString();
       }},
      {3, 4, nonVale("0000"), " Codice Cittadinanza = ", ilRun()},
      {7, 4, nonVale("0000"), " Codice Comune Nascita = ", ilRun()},
      {11, 4, nonVale("0000"), " Codice Comune Residenza = ", ilRun()},
      {15, 5, nonVale("00000"), " C.A.P. Comune Residenza = ", ilRun()},
      {20, 4, nonVale("0000"), " Codice Frazione Residenza = ", ilRun()},
      {24, 8, nonVale("00000000"), " Nati da Data        = ", data(24)},
      {32, 8, nonVale("00000000"), " Nati fino a Data    = ", data(32)},
      {40, 1, [](const QString& v) { return v == QLatin1String("1"); }, " Diversamente Abili ", niente()},
      {41, 1, nonVale(" "), " Stato Civile        = ", ilRun()},
      {42, 4, nonVuoto(), " Distretto           = ", ilRun()},
  };
  return righe;
}

const std::vector<Riga_Riepilogo>& righeCurricolo() {
  // Two places depart from the plain pattern. The row at 28 tests two characters but prints six,
  // 28 to 33: "18" followed by "0030" shows "180030". Positions 40 to 43 have no row and print
  // nothing.
  static const std::vector<Riga_Riepilogo> righe = {
      {1, 1, nonVale("0"),
       " Iscritti per la = ", [](const QString&, const QString& v) { return v + QStringLiteral("^ Volta"); }},
      {2, 1, nonVale("0"), " Alunni Privatisti = Si", niente()},
      {3, 2, nonVale("00"), " Provincia Scuola Provenienza =", ilRun()},
      {5, 2, nonVale("00"), " Ordine Scuola Provenienza =", ilRun()},
      {7, 10, nonVale("0000000000"), " Scuola di Provenienza =", ilRun()},
      {17, 4, nonVale("0000"), " Alunni forniti di =", ilRun()},
      {21, 4, nonVale("0000"), " Alunni con piano Studi =", ilRun()},
      {25, 3, nonVale("000"), " Alunni con esito  =", ilRun()},
      {28, 2, nonVale("00"), " Alunni con voto   ",
       [](const QString& s, const QString&) { return run(s, 28, 6); }},
      {34, 1, nonVale("0"), "Assicurati = SI", niente()},
      {35, 1, nonVale("0"), " Gruppo Sportivo = SI", niente()},
      {36, 1, nonVale("0"), " Servizio Mensa = SI", niente()},
      {37, 1, nonVale("0"), " Servizio DopoMensa = SI", niente()},
      {38, 1, nonVale("0"), " Servizi PreScuola = SI", niente()},
      {39, 1, nonVale("0"), " Servizi PostScuola = SI", niente()},
      {44, 3, nonVale("   "), " Appartenenti al Gruppo = ", ilRun()},
      {47, 4, nonVuoto(), " Mezzo Trasporto = ", ilRun_Ripulito()},
      {51, 10, nonVuoto(), " Attività Svolta = ", ilRun_Ripulito()},
      {61, 5, nonVuoto(), " Orario settim.= ", ilRun_Ripulito()},
      {66, 10, nonVale_Ripulito("0000000000"), " Data Iniz.Lez.= ", ilRun_Ripulito()},
      {76, 3, nonVale_Ripulito("000"), " Fraz.Temporale= ", ilRun_Ripulito()},
  };
  return righe;
}

const std::vector<Riga_Riepilogo>& righeVarie() {
  // Starts at position 5; positions 1 to 4, 6 and 7 have no row, so characters there never produce
  // a phrase.
  static const std::vector<Riga_Riepilogo> righe = {
      {5, 1, nonVale("0"), " Non Assicurati   = SI", niente()},
      {8, 6, nonVale("000000"), " Esonero = ", ilRun()},
      {14, 6, nonVale("000000"), " Attività Alternativa = ", ilRun()},
      {20, 2, nonVale("00"), " Assolvimento Obbligo Formativo = ", ilRun()},
      {22, 4, nonVale("0000"), " Situazione Contributi = ", ilRun()},
      {26, 4, nonVale("0000"), " Situazione Esoneri = ", ilRun()},
      {30, 1, nonVale("0"), " Causa Cessazione = ", ilRun()},
      {31, 10, nonVale("0000000000"), " Scuola Destinazione = ", ilRun()},
  };
  return righe;
}

// True for an empty text as well, so a selection of blanks alone, once trimmed, counts as none. A
// blank between zeros makes it false.
bool soloZeri(const QString& testo) {
  for (const QChar c : testo)
    if (c != QLatin1Char('0')) return false;
  return true;
}

}  // namespace

// `A` is both input and output: with a `Ter` other than the line end its text is kept and
// extended, so the caller decides what it starts with.
void Riepilogo_Selezione(int I, const QString& selezione, const QString& Ter, QString& A) {
  if (Ter == kACapo) {
    A = QStringLiteral("Selezioni Correnti:") + Ter;
    if (soloZeri(selezione.trimmed())) A += QStringLiteral("Nessuna") + Ter;
  }
  // An index outside 0 to 2 has no table; the text then ends with whatever heading was written
  // above.
  const std::vector<Riga_Riepilogo>* righe = I == 0   ? &righeAnagrafico()
                                             : I == 1 ? &righeCurricolo()
                                             : I == 2 ? &righeVarie()
                                                      : nullptr;
  if (righe == nullptr) return;
  for (const Riga_Riepilogo& r : *righe) {
    // A string cut short (never one the dialogs wrote) has no selection where it ends.
    if (selezione.size() < r.inizio - 1 + r.lunghezza) continue;
    const QString valore = run(selezione, r.inizio, r.lunghezza);
    if (!r.attiva(valore)) continue;
    // On personal data with "M" in first place, the first row adds "Sesso = M" and `Ter`.
    A += QString::fromUtf8(r.frase) + r.segue(selezione, valore) + Ter;
  }
}

// An index out of range reads no element and passes an empty selection on; with the line end as
// `Ter` the result is the heading and "Nessuna".
void Vis_Lista_Selezioni(QVALSTAL& f, int I, const QString& Ter, QString& A) {
  const QString selezione = I >= 0 && I <= 2 ? f.Arrays.Selezioni_Stampa[std::size_t(I)] : QString();
  Riepilogo_Selezione(I, selezione, Ter, A);
}

}  // namespace prints::students
