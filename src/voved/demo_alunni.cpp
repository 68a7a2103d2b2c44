/*
 * Creates the demo's students and the classes of their seats, writing each row through
 * Contesto::inserisci and keeping a matching entry in the context's lists for later use.
 * generaAlunni draws from two streams: the main one for seat, person and missing e-mail, and a
 * separate one, handed to the small helpers, for the remaining random columns. The helpers return
 * Null for part of the students, so that empty columns occur as well. generaClassi draws nothing
 * and depends only on the school year.
 */
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

namespace {

// Mostly Italian; the others from the countries of the code table.
QString cittadinanza(Casuale& x) {
  // A repeated code weighs double: 0004 and 0007 each come up 2 times in 13.
  static const QStringList estere = {"0002", "0003", "0004", "0004", "0006", "0007", "0007",
                                     "0008", "0009", "0010", "0011", "0012", "0013"};
  // An empty result is stored as Null by generaAlunni. The second test sees only the remaining
  // 98%, so about 84% get 0001 and 14% a code from the list.
  if (x.probabilita(0.02)) return QString();
  if (x.probabilita(0.86)) return QStringLiteral("0001");
  return x.scegli(estere);
}

// The school district of the places near the school.
QVariant distretto(Casuale& x, const dati::Comune& residenza) {
  static const QStringList vicini = {"0001", "0002", "0003", "0004", "0005"};
  static const QStringList distretti = {"0002", "0003", "0004", "0001", "0005"};
  // The two lists pair up by position: place 0004 is fourth and gives district 0001. A place
  // outside the list returns before the 5% draw and so uses nothing from the stream.
  const int i = int(vicini.indexOf(QString::fromLatin1(residenza.id)));
  if (i < 0 || x.probabilita(0.05)) return nullo();
  return distretti.at(i);
}

// After the 5% of Nulls, 1 in 10 gives 0, 2 to 7 give 1 and 8 to 10 give 2, that is 10%, 60% and
// 30% of the rest.
QVariant consenso(Casuale& x) {
  if (x.probabilita(0.05)) return nullo();
  const int n = x.intero(1, 10);
  return n == 1 ? 0 : (n <= 7 ? 1 : 2);
}

// Out of 100: 6 Null, 2 with "1", 1 with "2" and 91 with "0", stored as text.
QVariant nomade(Casuale& x) {
  const int n = x.intero(1, 100);
  if (n <= 6) return nullo();
  if (n <= 8) return QStringLiteral("1");
  if (n == 9) return QStringLiteral("2");
  return QStringLiteral("0");
}

// The second draw happens only when the first succeeds, so changing p also shifts the values drawn
// later from x. The list must not be empty, because scegli would then ask for an index between 0
// and -1.
QVariant dallElenco(Casuale& x, double p, const QStringList& elenco) {
  return x.probabilita(p) ? QVariant(x.scegli(elenco)) : nullo();
}

// Takes the first health authority in the list whose province is that of the residence; a province
// without one gives Null.
QVariant aziendaSanitariaAlunno(Casuale& x, const dati::Comune& residenza) {
  if (x.probabilita(0.05)) return nullo();
  for (const dati::AziendaSanitaria& a : dati::aziendeSanitarie())
    if (qstrcmp(a.provincia, residenza.provincia) == 0) return QString::fromLatin1(a.id);
  return nullo();
}

}  // namespace

void generaAlunni(Contesto& c) {
  // A scale of 0 or less still gives 300 students; 2 gives 600.
  const int quanti = 300 * std::max(1, c.opzioni.scala);
  const int anno = c.opzioni.annoScolastico;
  // Students of the seats (not of the institute itself), by age: infants 3-5, primary 6-10,
  // lower secondary 11-13.
  struct Sede {
    const char* id;
    int etaMin;
    int etaMax;
  };
  static const Sede sedi[] = {{"0002", 3, 5}, {"0003", 6, 10}, {"0004", 6, 10}, {"0005", 11, 13}};
  static const QStringList annotazioni = {"ENTRATA POSTICIPATA IL LUNEDI'", "USCITA ANTICIPATA PER TERAPIA",
                                          "SEGUITO DAI SERVIZI SOCIALI",
                                          "GENITORI SEPARATI: AFFIDO CONDIVISO"};
  static const QStringList medici = {"DOTT. MARIO BIANCHI", "DOTT.SSA ANNA VERDI", "DOTT. LUCA NERI",
                                     "DOTT.SSA SARA GALLI", "DOTT. PAOLO CONTI"};
  static const QStringList intolleranze = {"LATTOSIO", "GLUTINE (CELIACHIA)", "UOVA", "FRUTTA A GUSCIO"};
  static const QStringList allergie = {"PENICILLINA", "ASPIRINA", "SULFAMIDICI"};
  static const QStringList gruppi = {"0", "A", "B", "AB"};
  // The main stream draws the seat and the person as it always has, so that the staff drawn after
  // the students stay the same; everything else about the students comes from a stream of its own.
  Casuale x = c.flusso(10);
  for (int i = 1; i <= quanti; ++i) {
    // The bounds are the indexes of sedi and must follow its length. With equal chances, the two
    // primary seats together take about half of the students.
    const Sede& sede = sedi[c.casuale.intero(0, 3)];
    // For 2024 and seat 0005 the bounds are 01/01/2010 and 31/12/2012, one birth year for each age
    // of the seat.
    const Persona p =
        nuovaPersona(c.casuale, QDate(anno - sede.etaMax - 1, 1, 1), QDate(anno - sede.etaMin - 1, 12, 31));
    const QString id = QStringLiteral("%1").arg(10000000 + i, 8, 10, QLatin1Char('0'));
    // Drawn here for every student, even though it is used further down, to keep the number and
    // order of draws on the main stream fixed.
    const bool senzaEmail = c.casuale.probabilita(0.3);

    // The values follow the member order of Alunno. The age is the seat's lowest, not the
    // student's own, and the last value, the hamlet, is filled in just below.
    Alunno a{id,
             QString::fromLatin1(sede.id),
             sede.etaMin,
             p.sesso,
             p.cognome,
             p.nascita,
             cittadinanza(x),
             p.comuneResidenza,
             p.indirizzo,
             QString()};
    // Only the city has hamlets.
    if (qstrcmp(p.comuneResidenza->id, "0001") == 0 && x.probabilita(0.4))
      a.frazione = QStringLiteral("000%1").arg(x.intero(1, 3));
    // x is drawn only when the e-mail is not Null. Blanks are removed so that a double name makes
    // one word.
    const QVariant email = senzaEmail ? nullo()
                                      : (x.probabilita(0.5) ? QVariant(QStringLiteral(""))
                                                            : QVariant(p.nome.toLower().remove(' ') + '.' +
                                                                       p.cognome.toLower().remove(' ') +
                                                                       QStringLiteral("@famiglia.it")));
    // Drawn before the row because the Rh column depends on it: without a blood group there is no
    // Rh factor either.
    const QVariant gruppo = dallElenco(x, 0.5, gruppi);
    // Braced lists are evaluated left to right, so the draws on x follow the column order; adding
    // or moving a drawn column changes the values after it, for this student and the following
    // ones. The SIDI code cannot repeat, since each i has its own seven numbers: 1000007 to
    // 1000013 for 1, 1000014 to 1000020 for 2.
    c.inserisci(
        "tb_alu_alunni",
        {{"fs_alu_id", id},
         {"fs_alu_sc_id", sede.id},
         {"fs_alu_matr",
          x.probabilita(0.9) ? QVariant(QStringLiteral("M%1").arg(i, 6, 10, QLatin1Char('0'))) : nullo()},
         {"fs_alu_cogn", p.cognome},
         {"fs_alu_nome", p.nome},
         {"fs_alu_sex", QString(p.sesso)},
         {"fd_alu_dtn", p.nascita},
         {"fs_alu_cn_id", p.comuneNascita->id},
         {"fs_alu_cf", p.codiceFiscale},
         {"fs_alu_citt_id", a.citta.isEmpty() ? nullo() : QVariant(a.citta)},
         {"fs_alu_st_civ", x.probabilita(0.95) ? QVariant(QStringLiteral("0")) : nullo()},
         {"fs_alu_indi", p.indirizzo},
         {"fs_alu_com_id", p.comuneResidenza->id},
         {"fs_alu_cap", p.comuneResidenza->cap},
         {"fs_alu_fraz_id", a.frazione.isEmpty() ? nullo() : QVariant(a.frazione)},
         {"fs_alu_dis", distretto(x, *p.comuneResidenza)},
         {"fs_alu_tel", p.telefono},
         {"fs_alu_tel2",
          x.probabilita(0.4) ? QVariant(QStringLiteral("075 %1").arg(x.intero(500000, 599999))) : nullo()},
         {"fs_alu_email", email},
         {"fdc_alu_cod_m_sidi", x.probabilita(0.85) ? QVariant(1000000 + 7 * i + x.intero(0, 6)) : nullo()},
         {"fi_alu_flg_dp", consenso(x)},
         {"fs_alu_gn_id", nomade(x)},
         {"fs_alu_annot", dallElenco(x, 0.1, annotazioni)},
         {"fs_alu_medico", dallElenco(x, 0.8, medici)},
         {"fs_alu_tel_med",
          x.probabilita(0.6) ? QVariant(QStringLiteral("075 %1").arg(x.intero(300000, 399999))) : nullo()},
         {"fs_alu_int_ali", dallElenco(x, 0.06, intolleranze)},
         {"fs_alu_all_fmc", dallElenco(x, 0.04, allergie)},
         {"fs_alu_asl_id", aziendaSanitariaAlunno(x, *p.comuneResidenza)},
         {"fs_alu_grs", gruppo},
         {"fs_alu_rh", gruppo.isNull() ? nullo() : QVariant(x.probabilita(0.85) ? "+" : "-")}});
    // Both lists grow together, so the entries added here stand in the same order in each.
    c.alunni << id;
    c.studenti << a;
  }
  c.riepilogo.alunni = quanti;
}

}  // namespace voved::demo

namespace voved::demo {

void generaClassi(Contesto& c) {
  // The classes of the seats in the current school year and the two before: years of course,
  // sections and course of each seat. Section D of the lower secondary school is the musical one.
  struct Sede {
    const char* id;
    int anniCorso;
    const char* sezioni;
    const char* corso;
  };
  // Each letter of the third value is a section, so seat 0005 has 3 years of 4 sections, 12
  // classes; the four seats make 36 a year.
  static const Sede sedi[] = {{"0002", 3, "ABC", "AA01"},
                              {"0003", 5, "AB", "EE01"},
                              {"0004", 5, "A", "EE02"},
                              {"0005", 3, "ABCD", "MM01"}};
  // For 2024 this covers 2022, 2023 and 2024.
  for (int anno = c.opzioni.annoScolastico - 2; anno <= c.opzioni.annoScolastico; ++anno)
    for (const Sede& s : sedi) {
      // Numbering restarts for each seat and year, so a class id identifies a class only together
      // with those two. It runs through the sections before the year of course: at seat 0005, 1A
      // is 000001 and 2D is 000008.
      int progressivo = 0;
      for (int corso = 1; corso <= s.anniCorso; ++corso)
        for (const char* sez = s.sezioni; *sez; ++sez) {
          const QString id = QStringLiteral("%1").arg(++progressivo, 6, 10, QLatin1Char('0'));
          // The test looks at the letter alone; it works because only seat 0005 lists a section D.
          const QString cso = *sez == 'D' ? QStringLiteral("MM02") : QString::fromLatin1(s.corso);
          c.inserisci("tb_alu_classi", {{"fs_classi_sc_id", s.id},
                                        {"fs_classi_as", QString::number(anno)},
                                        {"fs_classi_id", id},
                                        {"fi_classi_a_cso", corso},
                                        {"fs_classi_Sez", QString(QLatin1Char(*sez))},
                                        {"fs_classi_cso_id", cso}});
          // Classes of all three years go in, oldest first, so code that wants the current ones
          // has to select by year.
          c.classi << Classe{s.id, anno, id, corso, QLatin1Char(*sez), cso};
        }
    }
}

}  // namespace voved::demo
