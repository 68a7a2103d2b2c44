/*
 * Gives each demo student a set of relatives drawn at random and stores them as linked rows. One
 * generator serves the whole student list in order, so its random stream and its counter of
 * relatives run on from one student to the next. For each student it first settles who the members
 * are and shuffles them, then writes each one as a personal record, a link to the student and
 * sometimes a row of extra categories. The students must already be in the context, since surname,
 * address, citizenship and birth date are taken from them.
 */
#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"

namespace voved::demo {

namespace {

struct Familiare_Alunno {
  // Also steers the record: 0 and 6 take the student's surname, 5 and 6 get no study title or
  // profession.
  int parentela;  // fi_fam_gr_par
  QChar sesso;
  int etaMin;  // age range at the student's birth
  int etaMax;
};

class GeneratoreFamiliari {
 public:
  explicit GeneratoreFamiliari(Contesto& c) : c_(c), x_(c.flusso(11)) {}

  enum class Caso { Comune, Nessuno, MoltiNonni };

  // The special cases are applied after the ordinary draws: Nessuno discards what was drawn,
  // MoltiNonni adds twelve grandparents to it.
  void studente(const Alunno& a, Caso caso) {
    QList<Familiare_Alunno> membri;
    // Most students have both parents; a tutor where a parent is missing, sometimes grandparents
    // or other relatives.
    const bool padre = x_.probabilita(0.92);
    const bool madre = x_.probabilita(0.97);
    if (padre) membri << Familiare_Alunno{0, QLatin1Char('M'), 24, 50};
    if (madre) membri << Familiare_Alunno{1, QLatin1Char('F'), 20, 45};
    // A tutor has a 30% chance when at least one parent is missing, 1% when both are there.
    if ((!padre || !madre) ? x_.probabilita(0.3) : x_.probabilita(0.01))
      membri << Familiare_Alunno{2, sesso(), 25, 55};
    if (x_.probabilita(0.06)) membri << Familiare_Alunno{3, sesso(), 45, 70};
    if (x_.probabilita(0.02)) membri << Familiare_Alunno{4, sesso(), 20, 50};
    if (x_.probabilita(0.005)) membri << Familiare_Alunno{5, sesso(), 10, 30};
    if (x_.probabilita(0.02)) membri << Familiare_Alunno{6, sesso(), 0, 15};
    // One student without family, one with more members than the student prints can hold.
    if (caso == Caso::Nessuno) membri.clear();
    if (caso == Caso::MoltiNonni)
      for (int i = 0; i < 12; ++i)
        membri << Familiare_Alunno{3, i % 2 ? QLatin1Char('F') : QLatin1Char('M'), 45, 75};
    // The order the rows are stored in is the order the host gives them back.
    for (qsizetype i = membri.size() - 1; i > 0; --i) membri.swapItemsAt(i, x_.intero(0, int(i)));
    for (const Familiare_Alunno& f : membri) membro(a, f);
  }

 private:
  QChar sesso() { return x_.probabilita(0.5) ? QLatin1Char('F') : QLatin1Char('M'); }

  // Each call creates a new person, so two students never share a relative's record.
  void membro(const Alunno& a, const Familiare_Alunno& f) {
    static const QStringList titoli = {"01", "02", "03", "03", "04", "05", "05", "05", "06", "06"};
    static const QStringList professioni = {"01", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
    // The counter is raised before use and padded to seven digits after the leading 2: the first
    // relative is 20000001.
    const QString id = QStringLiteral("2%1").arg(++progressivo_, 7, 10, QLatin1Char('0'));
    const auto& comuni = dati::comuni();
    const dati::Comune& nascita =
        comuni.at(x_.probabilita(0.6) ? x_.intero(0, 5) : x_.intero(0, int(comuni.size()) - 1));
    const QString nome =
        x_.scegli(f.sesso == QLatin1Char('F') ? dati::nomiFemminili() : dati::nomiMaschili());
    // The father gives his surname; the others have their own.
    const QString cognome = f.parentela == 0 || f.parentela == 6 ? a.cognome : x_.scegli(dati::cognomi());
    // The older age gives the earlier limit: for a student born on 10 May 2010, a father of 24 to
    // 50 is born between 10 May 1960 and 10 May 1986.
    const QDate nato = x_.data(a.nascita.addYears(-f.etaMax), a.nascita.addYears(-f.etaMin));
    const bool straniero = !a.citta.isEmpty() && a.citta != QLatin1String("0001");
    const bool adulto = f.parentela != 5 && f.parentela != 6;
    // The braced values are evaluated from left to right, so the draws follow the column order;
    // moving, adding or removing a drawn column changes the data generated after it.
    inserisciValorizzati(
        c_, "tb_alu_tut",
        {{"fs_tut_cod_id", id},
         {"fs_tut_cogn", cognome},
         {"fs_tut_nome", nome},
         {"fs_tut_sex", QString(f.sesso)},
         {"fs_tut_cf", x_.probabilita(0.97) ? QVariant(codiceFiscale(cognome, nome, nato, f.sesso,
                                                                     QString::fromLatin1(nascita.catastale)))
                                            : nullo()},
         {"fs_tut_cn_id", nascita.id},
         {"fd_tut_dtn", x_.probabilita(0.98) ? QVariant(nato) : nullo()},
         {"fs_tut_citt_id", straniero ? a.citta : QStringLiteral("0001")},
         {"fs_tut_com_id", a.residenza->id},
         {"fs_tut_cap", a.residenza->cap},
         {"fs_tut_indi", a.indirizzo},
         {"fs_tut_fraz_id", a.frazione.isEmpty() ? nullo() : QVariant(a.frazione)},
         {"fs_tut_tel",
          x_.probabilita(0.9)
              ? QVariant(QStringLiteral("3%1 %2").arg(x_.intero(20, 49)).arg(x_.intero(1000000, 9999999)))
              : nullo()},
         {"fs_tut_titstd_id", adulto && x_.probabilita(0.9) ? QVariant(x_.scegli(titoli)) : nullo()},
         {"fs_tut_pr1_id", adulto && x_.probabilita(0.9) ? QVariant(x_.scegli(professioni)) : nullo()},
         {"fs_tut_pr2_id", adulto && x_.probabilita(0.08) ? QVariant(x_.scegli(professioni)) : nullo()},
         {"fs_tut_email", x_.probabilita(0.6) ? QVariant(nome.toLower().remove(' ') + '.' +
                                                         cognome.toLower().remove(' ').remove('\'') +
                                                         QStringLiteral("@posta.it"))
                                              : nullo()},
         {"fs_tut_viv", vivente()}});
    // The link reuses the id just stored in tb_alu_tut, and carries the degree of kinship, which
    // the personal record lacks.
    inserisciValorizzati(c_, "tb_alu_fam",
                         {{"fs_fam_alu_id", a.id}, {"fs_fam_tut_id", id}, {"fi_fam_gr_par", f.parentela}});
    if (x_.probabilita(0.3))
      inserisciValorizzati(
          c_, "tb_alu_catut",
          {{"fs_catut_tut_id", id},
           {"fs_catut_0001",
            x_.probabilita(0.7) ? QVariant(QStringLiteral("SI")) : QVariant(QStringLiteral("NO"))},
           {"fs_catut_0002",
            x_.probabilita(0.1) ? QVariant(QStringLiteral("CONSIGLIO DI CLASSE")) : nullo()}});
  }

  // Out of 100 values, 1 and 2 leave the column null, 3 and 4 give "1", 5 gives "2" and the other
  // 95 give "0".
  QVariant vivente() {
    const int n = x_.intero(1, 100);
    if (n <= 2) return nullo();
    if (n <= 4) return QStringLiteral("1");
    if (n == 5) return QStringLiteral("2");
    return QStringLiteral("0");
  }

  Contesto& c_;
  Casuale x_;
  int progressivo_ = 0;
};

}  // namespace

void generaFamiliari(Contesto& c) {
  GeneratoreFamiliari g(c);
  // The special cases fall on the seventh and fourteenth students; a shorter list goes without
  // them, and an empty one writes nothing.
  for (qsizetype i = 0; i < c.studenti.size(); ++i)
    g.studente(c.studenti.at(i), i == 6    ? GeneratoreFamiliari::Caso::MoltiNonni
                                 : i == 13 ? GeneratoreFamiliari::Caso::Nessuno
                                           : GeneratoreFamiliari::Caso::Comune);
}

}  // namespace voved::demo
