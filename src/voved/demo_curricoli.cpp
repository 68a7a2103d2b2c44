/*
 * Writes the school history of the generated students: yearly situations, enrolment, first-term
 * marks, disabilities and extra fields. generaCurricoli passes the students in order to one
 * generator, which finds their classes through a composed key and inserts the rows. The choices
 * are drawn from a single random stream, so adding, removing or moving a draw shifts the ones
 * after it. Counters kept from student to student make the first cases cover every kind. The
 * disability of a student has to be drawn before the situations and the enrolment, because both
 * derive the study plan from it.
 */
#include "voved/demo_aree.h"

#include <QHash>

namespace voved::demo {

namespace {

// One teaching seat. The id is matched with the seat of a student, and anniCorso is the highest
// year of course the seat offers.
struct SedeAlunni {
  const char* id;
  // AA is the infant school, EE the primary and MM the secondary; the methods below branch on
  // these codes.
  const char* ordine;
  const char* codice;  // mechanographic code
  int anniCorso;
  // One letter per section, so "ABC" stands for three sections. It needs at least one letter,
  // because studente picks a character by index.
  const char* sezioni;
};

// The pointer refers to a static table and stays valid for the whole run. An id outside the table,
// such as "0001", gives nullptr, and studente then writes nothing for that student.
const SedeAlunni* sedeAlunni(const QString& id) {
  static const SedeAlunni sedi[] = {{"0002", "AA", "PGAA81201T", 3, "ABC"},
                                    {"0003", "EE", "PGEE812012", 5, "AB"},
                                    {"0004", "EE", "PGEE812023", 5, "A"},
                                    {"0005", "MM", "PGMM812011", 3, "ABCD"}};
  for (const SedeAlunni& s : sedi)
    if (id == QLatin1String(s.id)) return &s;
  return nullptr;
}

// The weekly timetable of a course: its code and hours.
QPair<QString, int> orario(Casuale& x, const QString& corso) {
  // The inner draw divides only what the outer one leaves: T40 comes up 80% of the time, T25 and
  // T50 10% each.
  if (corso == QLatin1String("AA01"))
    return x.probabilita(0.8) ? qMakePair(QStringLiteral("T40"), 40)
                              : (x.probabilita(0.5) ? qMakePair(QStringLiteral("T25"), 25)
                                                    : qMakePair(QStringLiteral("T50"), 50));
  if (corso == QLatin1String("EE02")) return {QStringLiteral("T40"), 40};
  // Here the split is 70% for T27, 24% for T30 (0.3 x 0.8) and 6% for T24.
  if (corso == QLatin1String("EE01"))
    return x.probabilita(0.7) ? qMakePair(QStringLiteral("T27"), 27)
                              : (x.probabilita(0.8) ? qMakePair(QStringLiteral("T30"), 30)
                                                    : qMakePair(QStringLiteral("T24"), 24));
  if (corso == QLatin1String("MM02")) return {QStringLiteral("T33"), 33};
  // Any course code not matched above ends here, not just one particular course.
  return x.probabilita(0.8) ? qMakePair(QStringLiteral("T30"), 30) : qMakePair(QStringLiteral("T36"), 36);
}

// Keeps the class index, the disabilities already assigned and two coverage counters across
// students. One instance must serve the whole run: a new one would start the counters again and
// lose the recorded disabilities.
class GeneratoreCurricoli {
 public:
  explicit GeneratoreCurricoli(Contesto& c) : c_(c), x_(c.flusso(12)), anno_(c.opzioni.annoScolastico) {
    // The index holds addresses of the elements of c.classi, so that list must not grow or be
    // replaced while the generator is in use. If two classes had the same key, the later one would
    // win.
    for (const Classe& k : c.classi) classi_.insert(chiave(k.sede, k.anno, k.annoCorso, k.sezione), &k);
  }

  // Decides how much history a student gets, then works from the oldest year to the current one
  // and writes the enrolment last.
  void studente(const Alunno& a) {
    const SedeAlunni* sede = sedeAlunni(a.sede);
    if (!sede) return;
    // Of the 100 values, 1 leaves the student without rows, 2 to 4 give an enrolment only, and 5
    // to 100 take the full path.
    const int n = x_.intero(1, 100);
    // A few students are only enrolled (no school situation yet), a few are lost (neither).
    if (n == 1) return;
    // With anno_ 2024, birth in 2012 and a minimum age of 10, the result is year 2. Birth in 2009
    // would give 5, which the clamp brings down to 3 at a seat with three years.
    const int annoCorso = std::clamp(anno_ - a.nascita.year() - a.etaMinima, 1, sede->anniCorso);
    // The section is kept for all the years of the student. Nothing here checks that a class
    // exists for it; the lookups that follow deal with a missing one.
    const QChar sezione = QLatin1Char(sede->sezioni[x_.intero(0, int(qstrlen(sede->sezioni)) - 1)]);
    if (n <= 4) {
      iscrizione(a, *sede, annoCorso, sezione, false);
      return;
    }
    // Students with an enrolment only have already returned, so they get no disability row and
    // their study plan depends on the course alone.
    disabilita(a);
    // Year 1 and the infant school are ruled out before the draw, so no random number is used for
    // them.
    const bool ripetente = annoCorso >= 2 && qstrcmp(sede->ordine, "AA") != 0 && x_.probabilita(0.04);
    const bool trasferito = x_.probabilita(0.03);
    int progressivo = 0;
    for (int y = anno_ - 2; y <= anno_; ++y) {
      // Counts back from the current year of course. A regular student in year 3 has 1, 2, 3 over
      // the three years; a repeater in year 2 has 1, 2, 2, because the added 1 cancels one step
      // back in the past years.
      const int corso = annoCorso - (anno_ - y) + (ripetente && y < anno_ ? 1 : 0);
      // Below 1 the student had not yet started at this seat.
      if (corso < 1) continue;
      const Classe* classe = classi_.value(chiave(a.sede, y, corso, sezione));
      // A year without a class is skipped before progressivo grows, so the numbers of the rows
      // written stay consecutive.
      if (!classe) continue;
      // Braced values are evaluated from left to right, so the test progressivo == 1 sees the
      // number already increased. Moving the increment after it would change the result.
      Situazione s{y,
                   *classe,
                   ++progressivo,
                   corso == 1 && progressivo == 1,
                   ripetente && y >= anno_ - 1,
                   ripetente && y == anno_ - 1,
                   trasferito && y == anno_};
      situazione(a, *sede, s);
    }
    iscrizione(a, *sede, annoCorso, sezione, true);
    if (x_.probabilita(0.6)) campiAlunno(a);
    if (x_.probabilita(0.5))
      inserisciValorizzati(
          c_, "tb_alu_casit",
          {{"fs_casit_alu_id", a.id},
           {"fs_casit_sc_id", a.sede},
           {"fs_casit_0001",
            x_.probabilita(0.8) ? QVariant(QStringLiteral("SI")) : QVariant(QStringLiteral("NO"))},
           {"fs_casit_0002", x_.probabilita(0.6) ? QVariant(QStringLiteral("25,00")) : nullo()},
           {"fs_casit_0003", qstrcmp(sede->ordine, "MM") == 0 && x_.probabilita(0.2)
                                 ? QVariant(QStringLiteral("CAMBRIDGE A2 KEY"))
                                 : nullo()}});
  }

 private:
  // Filled by position in studente, so the order of the fields must match the values there. It
  // lives for one step of the loop and only refers to the class, which belongs to the context.
  struct Situazione {
    // The calendar year in which the school year begins: lessons start in September of this year.
    int anno;
    const Classe& classe;
    // Position of the row in the history of the student, from 1.
    int progressivo;
    bool primoAnno;   // the first year at the seat
    bool ripetuto;    // enrolled again in the same year of course
    bool nonAmmesso;  // the year the student failed
    bool trasferito;  // left the school this year
  };

  // Used both to fill the index and to search it, so the two cannot drift apart. Seat "0005",
  // 2024, year 2 and section B give "000520242B". There is no separator: the parts stay distinct
  // because seat ids and years have four characters and the year of course has one.
  static QString chiave(const QString& sede, int anno, int corso, QChar sezione) {
    return sede + QString::number(anno) + QString::number(corso) + sezione;
  }

  // Gives a value from the list with probability p and an empty one otherwise. Values repeated in
  // a list come up more often, which is how the lists in this class set their weights.
  QVariant scegli(double p, const QStringList& elenco) {
    return x_.probabilita(p) ? QVariant(x_.scegli(elenco)) : nullo();
  }
  // A yes/no flag: "1" with probability p, sometimes not recorded.
  QVariant flag(double p) {
    // This draw comes first, so p applies to the remaining 98%: flag(0.92) gives "1" in about 90%
    // of cases. Even flag(0.0) can be empty.
    if (x_.probabilita(0.02)) return nullo();
    return x_.probabilita(p) ? QStringLiteral("1") : QStringLiteral("0");
  }

  // School of origin. After the first year it is the seat itself; in the first year a primary
  // pupil comes from an infant school and a secondary one from a primary. The codes also appear in
  // scuoleDiServizio and should be kept in step with it.
  QVariant provenienza(const SedeAlunni& sede, bool primoAnno) {
    static const QStringList infanzia = {"PGAA81201T", "PGAA81201T", "PGAA80801X"};
    static const QStringList primaria = {"PGEE812012", "PGEE812023", "PGEE81101Q", "PGEE80802R"};
    if (x_.probabilita(0.08)) return nullo();
    if (!primoAnno) return QString::fromLatin1(sede.codice);
    if (qstrcmp(sede.ordine, "EE") == 0) return x_.scegli(infanzia);
    if (qstrcmp(sede.ordine, "MM") == 0) return x_.scegli(primaria);
    return nullo();
  }

  void disabilita(const Alunno& a) {
    static const QStringList tipi = {"CH", "DH", "EH", "EH", "DS", "DS"};
    if (!x_.probabilita(0.03)) return;
    // Every kind at least once, however small the school.
    static const QStringList ognuno = {"CH", "DH", "EH", "DS"};
    // The first four students drawn get CH, DH, EH and DS in turn; later ones draw from the
    // weighted list, where EH and DS count double.
    const QString primo = disabili_ < ognuno.size() ? ognuno.at(disabili_) : x_.scegli(tipi);
    // Raised before the rows are written, so the test against 3 below concerns the third student,
    // the one with EH, whose grade is always left empty.
    ++disabili_;
    // Only the first kind is remembered. A student with CH and DS therefore follows the plan for
    // CH, not the one for DS.
    disabilita_.insert(a.id, primo);
    QStringList tipiAlunno = {primo};
    // A few have a learning disorder besides.
    if (primo != QLatin1String("DS") && x_.probabilita(0.15)) tipiAlunno << QStringLiteral("DS");
    for (const QString& tipo : tipiAlunno)
      inserisciValorizzati(
          c_, "tb_alu_shd",
          {{"fs_shd_alu_id", a.id},
           {"fs_shd_hd_id", tipo},
           {"fs_shd_grd",
            disabili_ != 3 && x_.probabilita(0.9) ? QVariant(QString::number(x_.intero(1, 3))) : nullo()}});
  }

  // A disability takes precedence over the course: a DS student in MM02 gets "0004", not "0003".
  // Students with no recorded disability fall through to the course tests.
  QString pianoDiStudi(const Alunno& a, const QString& corso) {
    const QString tipo = disabilita_.value(a.id);
    if (tipo == QLatin1String("DS")) return QStringLiteral("0004");
    if (!tipo.isEmpty()) return QStringLiteral("0005");
    if (corso == QLatin1String("MM02")) return QStringLiteral("0003");
    if (corso == QLatin1String("EE02")) return QStringLiteral("0002");
    return QStringLiteral("0001");
  }

  // The marks of a year: levels at the primary school, numbers at the secondary, none at the
  // infant school.
  QVariant giudizio(const SedeAlunni& sede, bool insufficiente) {
    static const QStringList primaria = {"OTT", "DIS", "DIS", "BUO", "BUO", "SUF"};
    static const QStringList secondaria = {"6", "6,5", "7", "7", "8", "8", "9", "10", "10L"};
    // An insufficient year has a fixed mark and uses no draw; otherwise the repeated entries make
    // the middle levels more frequent.
    if (qstrcmp(sede.ordine, "EE") == 0) return insufficiente ? QStringLiteral("NSU") : x_.scegli(primaria);
    if (qstrcmp(sede.ordine, "MM") == 0) return insufficiente ? QStringLiteral("5") : x_.scegli(secondaria);
    return nullo();
  }

  // Writes the row of one year. Values that depend on each other, such as exit, exemptions and
  // activities, are settled first; the independent ones are drawn inside the braces, in column
  // order, so moving a column also moves its draw.
  void situazione(const Alunno& a, const SedeAlunni& sede, const Situazione& s) {
    // The last entry ends with a blank and is a different value from "A"; trimming the list would
    // lose it.
    static const QStringList gruppi = {"A", "B", "C", "R1", "A "};
    static const QStringList note = {"FREQUENZA IRREGOLARE", "PROVENIENTE DA ALTRA REGIONE",
                                     "ISCRITTO IN CORSO D'ANNO"};
    static const QStringList crediti = {"CERTIFICAZIONE KET", "CORSO DI NUOTO", "VOLONTARIATO"};
    static const QStringList trasporti = {"01", "01", "02", "03", "03", "04", "05", "06"};
    static const QStringList attivita = {"LTEA", "CORO", "INFO", "LAT", "SCAC",
                                         "RECP", "ROBO", "ORTO", "GIOR"};
    static const QStringList destinazioni = {"PGEE81101Q", "PGEE80802R", "PGMM81101P", "PGMM80401B",
                                             "TRMM80601V"};
    const bool secondaria = qstrcmp(sede.ordine, "MM") == 0;
    const bool infanzia = qstrcmp(sede.ordine, "AA") == 0;
    const bool corrente = s.anno == anno_;
    const QString corso = s.classe.corso;

    // Leaving the school this year: transfer (with the school of destination), release or an
    // interruption.
    QVariant causa = x_.probabilita(0.8) ? QVariant(QStringLiteral("0")) : nullo();
    // Whatever the branches below do not set stays empty. In particular, a current year without a
    // transfer has no outcome yet.
    QVariant dataUscita, destinazione, esito;
    if (s.trasferito) {
      // Every cause at least once, however small the school.
      const int k = x_.intero(1, 10);
      // The first four transfers take causes 1 to 4 in order. From the fifth on, k from 1 to 6
      // gives 1, 7 gives 2, 8 and 9 give 3, and 10 gives 4. k is drawn even when it is not used.
      causa =
          QString::number(trasferiti_ < 4 ? trasferiti_ + 1 : (k <= 6 ? 1 : (k <= 7 ? 2 : (k <= 9 ? 3 : 4))));
      ++trasferiti_;
      dataUscita = x_.data(QDate(anno_, 10, 1), QDate(anno_ + 1, 1, 10));
      // Only cause 1 has a school of destination. Cause 2 leaves the outcome empty, while 3 and 4
      // share RIT.
      if (causa == QLatin1String("1")) {
        destinazione = x_.scegli(destinazioni);
        esito = QStringLiteral("TRA");
      } else if (causa != QLatin1String("2")) {
        esito = QStringLiteral("RIT");
      }
    } else if (!corrente) {
      esito = infanzia ? nullo() : QVariant(s.nonAmmesso ? QStringLiteral("NAM") : QStringLiteral("AMM"));
    }

    // Exemption from religion with its reason and, when so chosen, the alternative activity; less
    // often from physical education.
    QVariant eso1, teso1, malt1, eso2, teso2, malt2, eso3, malt3;
    if (!infanzia && x_.probabilita(0.12)) {
      eso1 = QStringLiteral("REL");
      teso1 = QString::number(x_.intero(1, 4));
      // Only reason 4 carries an alternative activity, so malt1 stays empty for the other three.
      if (teso1 == QLatin1String("4")) malt1 = QStringLiteral("AALT");
    }
    if (!infanzia && x_.probabilita(0.03)) {
      eso2 = QStringLiteral("MOT");
      teso2 = QString::number(x_.intero(0, 3));
      if (x_.probabilita(0.3)) malt2 = QStringLiteral("INFO");
    }
    if (secondaria && x_.probabilita(0.01)) {
      eso3 = QStringLiteral("MUS");
      malt3 = QStringLiteral("CORO");
    }

    // Optional activities, from the first slot on; now and then one after an empty slot.
    QList<QVariant> slot(8);
    if (!infanzia) {
      // k is the number of activities: usually none, otherwise 1 to 4. The next draw replaces it
      // with 5 to 8 in 3% of cases, even if it was 0.
      int k = x_.probabilita(0.6) ? 0 : x_.intero(1, 4);
      if (x_.probabilita(0.03)) k = x_.intero(5, 8);
      // A copy, because takeAt removes each code chosen and so prevents duplicates. Nine codes are
      // enough for the eight slots.
      QStringList scelte = attivita;
      for (int i = 0; i < k; ++i) slot[i] = scelte.takeAt(x_.intero(0, int(scelte.size()) - 1));
      // Moves the last activity one slot on: with k = 3, slots 1, 2 and 4 are filled and 3 is
      // empty. The limit k < 8 keeps slot[k] inside the list, and k >= 2 keeps the first slot
      // filled.
      if (k >= 2 && k < 8 && x_.probabilita(0.1)) std::swap(slot[k - 1], slot[k]);
    }

    const auto [ose, ore] = orario(x_, corso);
    const bool mensa = x_.probabilita(infanzia || corso == QLatin1String("EE02") ? 0.85 : 0.3);
    // The two transports are drawn independently, so the second can be present without the first.
    QVariant trasporto2 = x_.probabilita(0.05) ? QVariant(x_.scegli(trasporti)) : nullo();
    QVariant trasporto1 = x_.probabilita(0.35) ? QVariant(x_.scegli(trasporti)) : nullo();
    QVariant gruppo = scegli(0.25, gruppi);
    // The progressive number is padded to four digits, so 3 becomes "0003". Enrolment dates fall
    // between 7 January and 28 February, before the lessons that start on 16 September of the same
    // year. The code and the hours of the timetable are dropped separately, so one may be present
    // without the other.
    inserisciValorizzati(
        c_, "tb_alu_sit",
        {{"fs_sit_alu_id", a.id},
         {"fs_sit_progr", QStringLiteral("%1").arg(s.progressivo, 4, 10, QLatin1Char('0'))},
         {"fs_sit_sc_id", a.sede},
         {"fs_sit_as", QString::number(s.anno)},
         {"fs_sit_cla_id", s.classe.id},
         {"fs_sit_cso_id", corso},
         {"fi_sit_cso_anno", s.classe.annoCorso},
         {"fs_sit_sez", QString(s.classe.sezione)},
         {"fs_sit_flg_act", s.trasferito ? QStringLiteral("0") : QStringLiteral("1")},
         {"fi_sit_vltiscr", s.ripetuto ? 2 : 1},
         {"fd_sit_dt_iscr",
          x_.probabilita(0.95) ? QVariant(x_.data(QDate(s.anno, 1, 7), QDate(s.anno, 2, 28))) : nullo()},
         {"fd_sit_dt_in_fr", x_.probabilita(0.95)
                                 ? QVariant(QDate(s.anno, 9, 16))
                                 : QVariant(x_.data(QDate(s.anno, 9, 17), QDate(s.anno, 12, 20)))},
         {"fs_sit_ft_id", infanzia ? nullo() : QVariant(x_.probabilita(0.95) ? "Q1" : "Q2")},
         {"fs_sit_prov_id", provenienza(sede, s.primoAnno)},
         {"fs_sit_fdi_id", scegli(0.3, {"0001", "0002", "0003", "0004"})},
         {"fs_sit_pstd_id", pianoDiStudi(a, corso)},
         {"fs_sit_pstd2_id", scegli(0.05, {"0002", "0003"})},
         {"fs_sit_esfin_id", esito},
         {"fs_sit_giud_id", corrente ? nullo() : giudizio(sede, s.nonAmmesso)},
         {"fs_sit_flg_Priv", secondaria ? flag(0.02) : QVariant(QStringLiteral("0"))},
         {"fi_sit_cr_sco", secondaria && x_.probabilita(0.9) ? QVariant(x_.intero(4, 8)) : nullo()},
         {"fs_sit_cr_fmt", scegli(0.05, crediti)},
         {"fs_sit_eso_01_id", eso1},
         {"fs_sit_teso1", teso1},
         {"fs_sit_malt_1", malt1},
         {"fs_sit_eso_02_id", eso2},
         {"fs_sit_teso2", teso2},
         {"fs_sit_malt_2", malt2},
         {"fs_sit_eso_03_id", eso3},
         {"fs_sit_malt_3", malt3},
         {"fs_sit_flg_ass", flag(0.92)},
         {"fs_sit_flg_gs", flag(secondaria ? 0.2 : 0.0)},
         {"fs_sit_flg_me", mensa ? QVariant(QStringLiteral("1")) : flag(0.0)},
         {"fs_sit_flg_dme", mensa ? flag(0.4) : flag(0.0)},
         {"fs_sit_pre_scu", flag(secondaria ? 0.0 : 0.15)},
         {"fs_sit_post_scu", flag(secondaria ? 0.0 : 0.1)},
         {"fs_sit_gruppo", gruppo},
         {"fs_sit_note", scegli(0.05, note)},
         {"fs_sit_stax_id", secondaria || x_.probabilita(0.5)
                                ? scegli(0.95, {"0001", "0001", "0001", "0002", "0003"})
                                : nullo()},
         {"fs_sit_etax_id", scegli(0.05, {"0001", "0002", "0003"})},
         {"fs_sit_ofmt_id",
          secondaria && s.classe.annoCorso == 3 ? QVariant(s.trasferito ? "04" : "01") : nullo()},
         {"fd_sit_dt_trasf", dataUscita},
         {"fs_sit_flg_trasf", causa},
         {"fs_sit_sc_trasf", destinazione},
         {"fs_sit_ose_id", x_.probabilita(0.97) ? QVariant(ose) : nullo()},
         {"fi_sit_ore_set", x_.probabilita(0.97) ? QVariant(ore) : nullo()},
         {"fs_sit_mtra1_id", trasporto1},
         {"fs_sit_mtra2_id", trasporto2},
         {"fs_sit_att1", slot[0]},
         {"fs_sit_att2", slot[1]},
         {"fs_sit_att3", slot[2]},
         {"fs_sit_att4", slot[3]},
         {"fs_sit_att5", slot[4]},
         {"fs_sit_att6", slot[5]},
         {"fs_sit_att7", slot[6]},
         {"fs_sit_att8", slot[7]}});
    // Past years and transferred students get no report card.
    if (corrente && !s.trasferito) valutazioni(a, sede);
  }

  // Writes the enrolment for the current year, for attending students and for those only enrolled.
  // If no class matches, the row is still written, but without course and study plan.
  void iscrizione(const Alunno& a, const SedeAlunni& sede, int annoCorso, QChar sezione, bool frequenta) {
    const Classe* classe = classi_.value(chiave(a.sede, anno_, annoCorso, sezione));
    const bool secondaria = qstrcmp(sede.ordine, "MM") == 0;
    const bool infanzia = qstrcmp(sede.ordine, "AA") == 0;
    QVariant eso1, teso1;
    if (!infanzia && x_.probabilita(0.1)) {
      eso1 = QStringLiteral("REL");
      teso1 = QString::number(x_.intero(1, 4));
    }
    const bool secondoEsonero = secondaria && x_.probabilita(0.02);
    // Depends on the second exemption, so a third never appears alone; about 1% of secondary
    // students have all the way to the third.
    const bool terzoEsonero = secondoEsonero && x_.probabilita(0.5);
    QVariant freq = frequenta ? QVariant(QStringLiteral("1"))
                              : (x_.probabilita(0.9) ? QVariant(QStringLiteral("0")) : nullo());
    inserisciValorizzati(
        c_, "tb_alu_iscr",
        {{"fs_iscr_alu_id", a.id},
         {"fs_iscr_sc_id", a.sede},
         {"fs_iscr_as", QString::number(anno_)},
         {"fd_iscr_data",
          x_.probabilita(0.95) ? QVariant(x_.data(QDate(anno_, 1, 7), QDate(anno_, 2, 28))) : nullo()},
         {"fs_iscr_prov_id", provenienza(sede, annoCorso == 1)},
         {"fs_iscr_fdi_id", scegli(0.3, {"0001", "0002", "0003", "0004"})},
         {"fs_iscr_giu_id", annoCorso > 1 ? giudizio(sede, false) : nullo()},
         {"fs_iscr_note", scegli(0.05, {"DOMANDA PRESENTATA IN RITARDO", "RICHIESTA SEZIONE DEL FRATELLO"})},
         {"fs_iscr_cso_id", classe ? QVariant(classe->corso) : nullo()},
         {"fi_iscr_anno", x_.probabilita(0.97) ? QVariant(annoCorso) : nullo()},
         {"fs_iscr_sez", x_.probabilita(0.97) ? QVariant(QString(sezione)) : nullo()},
         {"fs_iscr_pstd_id", classe ? QVariant(pianoDiStudi(a, classe->corso)) : nullo()},
         {"fs_iscr_pstd2_id", scegli(0.05, {"0002", "0003"})},
         {"fs_iscr_lg1_id", infanzia ? nullo() : QVariant(QStringLiteral("ING"))},
         {"fs_iscr_lg2_id", secondaria ? QVariant(x_.probabilita(0.8) ? "FRA" : "SPA") : nullo()},
         {"fs_iscr_lg3_id", secondaria && x_.probabilita(0.03) ? QVariant(QStringLiteral("SPA")) : nullo()},
         {"fs_iscr_eso1_id", eso1},
         {"fs_iscr_teso_1", teso1},
         {"fs_iscr_eso2_id", secondoEsonero ? QVariant(QStringLiteral("MOT")) : nullo()},
         {"fs_iscr_teso_2", secondoEsonero ? QVariant(QString::number(x_.intero(1, 3))) : nullo()},
         {"fs_iscr_eso3_id", terzoEsonero ? QVariant(QStringLiteral("MUS")) : nullo()},
         {"fs_iscr_teso_3", terzoEsonero ? QVariant(QStringLiteral("2")) : nullo()},
         {"fs_iscr_stax_id", secondaria ? scegli(0.9, {"0001", "0001", "0002", "0003"}) : nullo()},
         {"fs_iscr_etax_id", scegli(0.05, {"0001", "0002", "0003"})},
         {"fs_iscr_freq", freq}});
  }

  // The first-term report card of the current year: four subjects at the secondary school, two at
  // the primary.
  void valutazioni(const Alunno& a, const SedeAlunni& sede) {
    static const QStringList numeri = {"4", "5", "6", "6", "6,5", "7", "7", "8", "8", "9", "10", "10L", "NC"};
    static const QStringList livelli = {"AVA", "INT", "INT", "BAS", "BAS", "PIA"};
    const bool secondaria = qstrcmp(sede.ordine, "MM") == 0;
    // situazione calls this for every kind of school, so the infant school has to be stopped here;
    // otherwise it would be given the subjects and levels of the primary.
    if (qstrcmp(sede.ordine, "AA") == 0) return;
    const QStringList materie =
        secondaria ? QStringList{"ITA", "MAT", "ING", "STO"} : QStringList{"ITA", "MAT"};
    for (const QString& materia : materie) {
      // Four empty marks, filled from the first: one at the primary school, one to four at the
      // secondary.
      QList<QVariant> voti(4);
      const int quanti = secondaria ? x_.intero(1, 4) : 1;
      for (int i = 0; i < quanti; ++i) voti[i] = x_.scegli(secondaria ? numeri : livelli);
      const QString primo = voti[0].toString();
      // Only the first mark counts: "5" followed by "8" is a gap and sets "S", while "8" followed
      // by "5" is not. "NC" does not count as a gap either.
      const bool lacuna =
          primo == QLatin1String("4") || primo == QLatin1String("5") || primo == QLatin1String("PIA");
      inserisciValorizzati(
          c_, "tb_alu_vad",
          {{"fs_vad_sc_id", QString::fromLatin1(sede.id)},
           {"fs_vad_alu_id", a.id},
           {"fs_vad_as", QString::number(anno_)},
           {"fs_vad_ft_id", "Q1"},
           {"fs_vad_mat_id", materia},
           {"fs_vad_vt_1_id", voti[0]},
           {"fs_vad_vt_2_id", voti[1]},
           {"fs_vad_vt_3_id", voti[2]},
           {"fs_vad_vt_4_id", voti[3]},
           {"fi_vad_ass_h", x_.probabilita(0.9) ? QVariant(x_.intero(0, 20)) : nullo()},
           {"fs_vad_rec_dfmt", lacuna ? QVariant(QStringLiteral("S"))
                                      : (x_.probabilita(0.5) ? QVariant(QStringLiteral("N")) : nullo())}});
    }
  }

  // Writes extra fields for about 60% of the students who take the full path. One is filled only
  // at seat "0005", and the language is always ITALIANO when citta is "0001" or empty.
  void campiAlunno(const Alunno& a) {
    inserisciValorizzati(
        c_, "tb_alu_caalu",
        {{"fs_caalu_alu_id", a.id},
         {"fs_caalu_0001", scegli(0.9, {"XS", "S", "M", "L"})},
         {"fs_caalu_0002",
          a.sede == QLatin1String("0005") ? QVariant(x_.probabilita(0.6) ? "SI" : "NO") : nullo()},
         {"fs_caalu_0003", a.citta == QLatin1String("0001") || a.citta.isEmpty()
                               ? QVariant(QStringLiteral("ITALIANO"))
                               : QVariant(x_.probabilita(0.7) ? "LINGUA DEL PAESE D'ORIGINE" : "ITALIANO")},
         {"fs_caalu_0004", scegli(0.5, {"CATTOLICA", "ORTODOSSA", "MUSULMANA", "NESSUNA"})},
         {"fs_caalu_0005", scegli(0.1, {"X"})}});
  }

  Contesto& c_;
  Casuale x_;
  const int anno_;
  // Does not own the classes; the pointers lead into the list of the context.
  QHash<QString, const Classe*> classi_;
  QHash<QString, QString> disabilita_;  // the first disability of a student
  // Students given a disability so far, not rows: one with two kinds counts once.
  int disabili_ = 0;
  // Transfers so far, over all students; selects the cause while it is below 4.
  int trasferiti_ = 0;
};

}  // namespace

// The order of c.studenti matters, because it decides who receives the first disability kinds and
// transfer causes.
void generaCurricoli(Contesto& c) {
  GeneratoreCurricoli g(c);
  for (const Alunno& a : c.studenti) g.studente(a);
}

}  // namespace voved::demo
