/*
 * Fills the demo database with the service history of the staff. For each employee generaServizi
 * draws a profile, then the services that follow from it, and turns each service into a row of
 * tb_per_scol, with further rows for the subjects taught and the hours completed at other schools
 * where these apply. The small helpers turn profile and service fields into column values, giving
 * an empty QVariant where there is nothing to store. The whole run shares the one Casuale made in
 * generaServizi, so adding, removing or moving a draw changes the values drawn after it.
 */
#include "voved/demo_servizi.h"

#include "voved/demo_dati.h"

#include <algorithm>

namespace voved::demo {

namespace {

using servizi::Profilo;
using servizi::Servizio;

QVariant testoServizio(const QString& s) {
  return s.isEmpty() ? QVariant() : QVariant(s);
}

QVariant dataServizio(const QDate& d) {
  return d.isValid() ? QVariant(d) : QVariant();
}

struct Retribuzione {
  const char* livello;
  double stipendio;  // yearly gross salary at the start of a career
  double iis;        // yearly gross cost-of-living allowance
};

const Retribuzione* retribuzione(const QString& livello) {
  // The returned pointers reach into this static table and stay valid for the whole run. A level
  // missing from it, such as K5, gives nullptr, which the caller must test.
  static const Retribuzione tabella[] = {
      {"K1", 18900, 6290.28}, {"K2", 20700, 6450.12}, {"K3", 28900, 7010.64}, {"K4", 25400, 6650.40},
      {"K6", 27600, 6850.56}, {"K7", 28300, 7020.84}, {"KA", 20100, 6380.52},
  };
  for (const Retribuzione& r : tabella)
    if (livello == QLatin1String(r.livello)) return &r;
  return nullptr;
}

// The competition class of a teacher's service: a teacher of the lower secondary school who once
// taught in an upper secondary school did so under that school's class.
QVariant classeConcorso(const Profilo& p, const Servizio& s) {
  const char* classe = p.cattedra->classeConcorso;
  // Tested first, or a chair without a class would be given A011 for a service in SS.
  if (!classe) return QVariant();
  if (s.ordine == QLatin1String("SS"))
    return qstrcmp(classe, "A028") == 0 ? QStringLiteral("A027") : QStringLiteral("A011");
  return QString::fromLatin1(classe);
}

const QStringList& note() {
  static const QStringList elenco = {"Nomina da graduatoria provinciale per le supplenze",
                                     "Nomina da graduatoria di istituto",
                                     "Contratto prorogato fino al rientro del titolare",
                                     "Servizio prestato con orario ridotto",
                                     "Rinuncia parziale alle ore assegnate",
                                     "Superato il periodo di formazione e prova"};
  return elenco;
}

// The fs_user_id of the institute's seat with that mechanographic code; empty for other schools
// and for the institute's office.
QString sedeConClassi(const QString& codice) {
  for (const auto& s : dati::scuoleDiServizio())
    if (s.sede && codice == QLatin1String(s.codice) && qstrcmp(s.ordine, "IC") != 0)
      return QString::fromLatin1(s.sede);
  return {};
}

void inserisciServizio(Contesto& c, Casuale& x, const Dipendente& d, const Profilo& p, const Servizio& s,
                       const QString& prog, int primoAnno) {
  const int anno = c.opzioni.annoScolastico;
  const int as = annoScolasticoDi(s.inizio);
  const bool temporaneo = s.nomina.startsWith(QLatin1Char('N'));
  const Retribuzione* r = retribuzione(s.livello);
  // r is read below only when this is false, which also covers an unknown level. With a demo year
  // of 2007, services of 2000 and earlier lose their amounts now and then.
  const bool senzaImporti = !r || (as < anno - 6 && x.probabilita(0.15));
  const bool docente = p.cattedra != nullptr;
  // A braced list is evaluated from top to bottom, so the order of the columns is also the order
  // of the draws. Pay grows by 170 for each school year since primoAnno: K7 three years on gets
  // 28300 + 3 * 170 = 28810.
  c.inserisci(
      "tb_per_scol",
      {{"fs_scol_dip_id", d.id},
       {"fs_scol_prog", prog},
       {"fs_scol_anno1", QString::number(as)},
       {"fs_scol_anno2",
        as < anno - 5 && x.probabilita(0.05) ? QVariant() : QVariant(QString::number(as + 1))},
       {"fd_scol_ini", s.inizio},
       {"fd_scol_end", dataServizio(s.fine)},
       {"fd_scol_dec_eco", x.probabilita(0.08) ? QVariant() : QVariant(s.inizio)},
       {"fs_scol_sc_serv", s.scuola},
       {"fs_scol_ord_sc", x.probabilita(0.03) ? QVariant() : QVariant(s.ordine)},
       {"fs_scol_doc_ata", docente ? "0" : "1"},
       {"fs_scol_cat", s.nomina},
       {"fs_scol_autn", s.autorita},
       {"fs_scol_tpserv", docente ? testoServizio(s.tipoServizio) : QVariant()},
       {"fs_scol_tpatt", docente ? QVariant(p.cattedra->attivita) : QVariant()},
       {"fs_scol_tposto", docente ? p.cattedra->posto : "OD"},
       {"fs_scol_clcon", docente ? classeConcorso(p, s) : QVariant()},
       {"fs_scol_mans", docente ? QVariant() : QVariant(p.mansione)},
       {"fs_scol_liv", s.livello},
       {"fs_scol_pag", x.probabilita(0.03) ? QVariant() : QVariant(s.ente)},
       {"fs_scol_sit_prev", s.previdenza},
       {"fn_scol_ore_cont", s.ore},
       {"fn_scol_ore_comp", s.oreComplemento},
       {"fs_scol_catted", s.cattedraIntera ? "1" : "0"},
       {"fs_scol_prot_cont",
        x.probabilita(0.05) ? QVariant() : QVariant(QString::number(x.intero(100, 99999)))},
       {"fd_scol_dt_prot", x.probabilita(0.1) ? QVariant() : QVariant(s.inizio.addDays(-x.intero(1, 20)))},
       {"fi_scol_n_cont", x.probabilita(0.15) ? QVariant() : QVariant(x.intero(1, 999))},
       {"fn_scol_stip_l", senzaImporti ? QVariant() : QVariant(r->stipendio + 170.0 * (as - primoAnno))},
       {"fn_scol_iis_l", senzaImporti ? QVariant() : QVariant(r->iis)},
       {"fs_scol_sostit", testoServizio(s.sostituito)},
       {"fs_scol_motivo", testoServizio(s.motivo)},
       {"fs_scol_note", x.probabilita(0.12) ? QVariant(x.scegli(note())) : QVariant()},
       {"fs_scol_pensione", temporaneo && as < anno - 1 && x.probabilita(0.5) ? "1" : "0"}});
}

// The subjects a teacher teaches in the classes of the seat, tied to the service by school year
// and start date.
int inserisciMaterie(Contesto& c, Casuale& x, const Dipendente& d, const Profilo& p, const Servizio& s) {
  const QString sede = sedeConClassi(s.scuola);
  const int as = annoScolasticoDi(s.inizio);
  if (!p.cattedra || sede.isEmpty() || as < c.opzioni.annoScolastico - 2) return 0;
  QList<const Classe*> classi;
  for (const Classe& k : c.classi)
    if (k.sede == sede && k.anno == as) classi << &k;
  // Shuffles the classes, so that taking them from the front below is a random choice without
  // repeats. The signed index lets an empty list skip the loop.
  for (qsizetype i = classi.size() - 1; i > 0; --i) classi.swapItemsAt(i, x.intero(0, int(i)));
  int orePerClasse = 0;
  for (const auto& o : p.cattedra->perClasse) orePerClasse += o.ore;
  const qsizetype righePerClasse = p.cattedra->perClasse.size();
  // Rounds to the nearest number of classes, with at least one class and at most twelve rows: 18
  // hours at 5 a class over two subjects give (18 + 2) / 5 = 4, below the cap of 12 / 2 = 6.
  // perClasse must hold one to twelve subjects for the divisions and the clamp to be valid.
  const int quante = std::clamp(int(s.ore + orePerClasse / 2) / orePerClasse, 1, int(12 / righePerClasse));
  int righe = 0;
  for (int i = 0; i < quante && i < classi.size(); ++i)
    for (const auto& o : p.cattedra->perClasse) {
      c.inserisci("tb_alu_am_dt", {{"fs_am_dt_pers_id", d.id},
                                   {"fs_am_dt_sc_id", sede},
                                   {"fs_am_dt_as", QString::number(as)},
                                   {"fd_am_dt_data", s.inizio},
                                   {"fs_am_dt_mat_id", o.materia},
                                   {"fs_am_dt_cla_id", classi.at(i)->id},
                                   {"fdc_am_ore", double(o.ore)}});
      ++righe;
    }
  return righe;
}

void inserisciCompletamento(Contesto& c, Casuale& x, const Dipendente& d, const Servizio& s,
                            const QString& prog) {
  double rimaste = s.oreComplemento;
  for (qsizetype i = 0; i < s.completamento.size(); ++i) {
    const bool ultima = i == s.completamento.size() - 1;
    // The last school takes whatever is left, so the rows add up to oreComplemento: of 6 hours for
    // two schools, a draw of 4 leaves 2.
    const double ore = ultima ? rimaste : double(x.intero(1, int(rimaste) - 1));
    rimaste -= ore;
    c.inserisci("tb_per_comp", {{"fs_comp_dip_id", d.id},
                                {"fs_comp_prog", prog},
                                {"fs_comp_sede", s.completamento.at(i)},
                                {"fn_comp_num_ore", ore}});
  }
}

}  // namespace

void generaServizi(Contesto& c) {
  Casuale x = c.flusso(2);
  // Passed to profilo by reference for each employee in turn, so it has to outlive the loop body.
  bool direttore = false;
  int quanti = 0;
  for (const Dipendente& d : c.personale) {
    const Profilo p = servizi::profilo(x, d, direttore);
    const QList<Servizio> elenco = servizi::storia(x, d, p, c.opzioni.annoScolastico);
    if (elenco.isEmpty()) continue;
    // Pay increases count from the first service listed, so storia must put the oldest first.
    const int primoAnno = annoScolasticoDi(elenco.first().inizio);
    int n = 0;
    for (const Servizio& s : elenco) {
      // Numbering restarts at 000001 for each employee, so it identifies a service only together
      // with the employee's id. The completion rows carry the same pair.
      const QString prog = QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0'));
      inserisciServizio(c, x, d, p, s, prog, primoAnno);
      inserisciMaterie(c, x, d, p, s);
      inserisciCompletamento(c, x, d, s, prog);
    }
    quanti += n;
  }
  c.riepilogo.servizi = quanti;
}

}  // namespace voved::demo
