#include "platform/db/connessione.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

namespace {

// A service of the staff counted by the budget documents: what sets its category apart.
struct ServizioCategoria {
  const char* docAta;  // "0" teaching staff, "1" non-teaching staff
  const char* nomina;  // fs_scol_cat
  const char* posto;   // fs_scol_tposto (support posts "DH", "EH", "CH")
  const char* livello;
  const char* cattedra;  // "1" full chair
  double ore;
  double complementari;
  const char* profilo;  // fs_scol_mans
  const char* scuola;   // mechanographic code of a school of the institute
};

// One service for each category of the staff the documents count, in the order of the categories
// (the 14th and the 32nd count nobody); the last one, a part-time administrative assistant of
// 35 hours, is the one the 31st category is known by.
const ServizioCategoria kServizi[] = {
    {"0", "R01", "", "K2", "1", 22, 0, nullptr, "PGEE812012"},   // 1 permanent, full time
    {"0", "R01", "", "K2", "", 12, 0, nullptr, "PGEE812023"},    // 2 permanent, part time
    {"0", "N08", "EH", "K2", "", 22, 0, nullptr, "PGEE812012"},  // 3 permanent support
    {"0", "R01", "DH", "K4", "", 12, 0, nullptr, "PGMM812011"},  // 4 permanent support, part time
    {"0", "N02", "", "K2", "", 18, 0, nullptr, "PGMM812011"},    // 5 yearly
    {"0", "N03", "CH", "K2", "", 22, 0, nullptr, "PGEE812023"},  // 6 yearly support
    {"0", "N11", "", "K1", "", 25, 0, nullptr, "PGAA81201T"},    // 7 to 30 June
    {"0", "N11", "EH", "K1", "", 25, 0, nullptr, "PGAA81201T"},  // 8 to 30 June, support
    {"0", "N05", "", "K2", "", 22, 0, nullptr, "PGEE812012"},    // 9 religion, permanent
    {"0", "N05", "", "K4", "", 6, 0, nullptr, "PGMM812011"},     // 10 religion, part time
    {"0", "N99", "", "K4", "", 4, 0, nullptr, "PGMM812011"},     // 11 religion, yearly
    {"0", "N06", "", "K4", "", 9, 3, nullptr, "PGMM812011"},     // 12 part of a chair
    {"0", "N11", "DH", "K2", "", 11, 0, nullptr, "PGEE812023"},  // 13 part of a support post
    {"1", "R01", "", "KD", "", 36, 0, "DR", "PGIC81200X"},       // 15 administrative director
    {"1", "N02", "", "KD", "", 36, 0, "DM", "PGIC81200X"},       // 16 the director's substitute
    {"1", "R01", "", "K3", "", 36, 0, "CA", "PGIC81200X"},       // 17 coordinator
    {"1", "R01", "", "K2", "", 36, 0, "AA", "PGIC81200X"},       // 18 administrative assistant
    {"1", "N02", "", "K2", "", 36, 0, "AA", "PGIC81200X"},       // 19 yearly
    {"1", "N11", "", "K2", "", 36, 0, "AA", "PGIC81200X"},       // 20 to 30 June
    {"1", "N08", "", "K2", "", 36, 0, "AT", "PGMM812011"},       // 21 technical assistant
    {"1", "N03", "", "K2", "", 36, 0, "AT", "PGMM812011"},       // 22 yearly
    {"1", "N11", "", "K2", "", 36, 0, "AT", "PGMM812011"},       // 23 to 30 June
    {"1", "R01", "", "K1", "", 36, 0, "CR", "PGEE812012"},       // 24 caretaker of the services
    {"1", "R01", "", "K1", "", 36, 0, "CS", "PGEE812023"},       // 25 school caretaker
    {"1", "N02", "", "K1", "", 36, 0, "CS", "PGAA81201T"},       // 26 yearly
    {"1", "N11", "", "K1", "", 36, 0, "CS", "PGMM812011"},       // 27 to 30 June
    {"1", "R01", "", "K1", "", 36, 0, "CU", "PGAA81201T"},       // 28 cook
    {"1", "N03", "", "K1", "", 36, 0, "GA", "PGAA81201T"},       // 29 wardrobe keeper, yearly
    {"1", "N11", "", "K1", "", 36, 0, "IN", "PGAA81201T"},       // 30 nurse, to 30 June
    {"0", "N01", "", "K2", "", 22, 0, nullptr, "PGEE812012"},    // 33 short supply
    {"1", "N04", "", "K1", "", 36, 0, "CS", "PGEE812012"},       // 34 short supply
    {"1", "R01", "", "K2", "", 35, 0, "AA", "PGIC81200X"},       // 31 permanent, part time
};

// A class of the documents' pupils: school order, seat, year of course, section and class type
// (the last two letters of its time frame).
struct ClasseDocumenti {
  const char* ordine;
  const char* sede;
  const char* corso;
  int anno;
  char sezione;
  const char* tempo;  // fs_tf_id
};

// The time frames of each school order; the last two letters of each description are its type.
struct TempoScuola {
  const char* ordine;
  const char* id;
  const char* descrizione;
};
const TempoScuola kTempi[] = {
    {"AA", "01", "ORARIO NORMALE ON"},   {"AA", "02", "ORARIO RIDOTTO OR"},
    {"EE", "01", "TEMPO ORDINARIO OB"},  {"EE", "02", "TEMPO PIENO OF"},
    {"EE", "03", "TEMPO MODULARE MD"},   {"MM", "01", "TEMPO ORDINARIO OB"},
    {"MM", "02", "TEMPO PROLUNGATO OF"}, {"MM", "03", "TEMPO MODULARE MD"},
    {"SS", "01", "CORSO DIURNO CD"},     {"SS", "02", "CORSO SERALE CS"},
};

}  // namespace

// What the budget documents read of the institute beyond its budget: the institute's own payment
// orders (as the seat has them), and, for the reference date of the school year (1 September), the
// staff of every category the documents count, with a part-time administrative assistant and an
// employee with two services, and the pupils of every school order and year of course in classes
// of every type, with pupils transferred on the reference date and after it, a second curriculum
// and a disability. The classes' ids begin with their school order, as the documents read it.
void generaDocumentiBilancioIstituto(Contesto& c) {
  if (!c.opzioni.documentiBilancioIstituto) return;
  Casuale x = c.flusso(419);
  const int anno = c.opzioni.annoScolastico;
  const QDate oggi = c.opzioni.giornoCreazione.isValid() ? c.opzioni.giornoCreazione : QDate(anno + 1, 1, 15);
  const QDate riferimento(anno, 9, 1);
  const QString anno1 = QString::number(anno);

  // The institute's payment orders, on its first commitment of the year.
  if (!c.scuole.isEmpty()) inserisciMandatiDocumenti(c, x, c.scuole.first(), oggi);

  // The staff: one employee a category; the first teacher has a second service at another seat
  // (counted once, listed as already present).
  const auto ordineScuola = [](const QString& codice) {
    for (const auto& s : dati::scuoleDiServizio())
      if (codice == QLatin1String(s.codice)) return QString::fromLatin1(s.ordine);
    return QString();
  };
  int n = 0;
  for (const ServizioCategoria& s : kServizi) {
    ++n;
    const QString id = QStringLiteral("0097%1").arg(n, 2, 10, QLatin1Char('0'));
    const Persona p = nuovaPersona(x, QDate(anno - 62, 1, 1), QDate(anno - 24, 12, 31));
    const bool docente = QLatin1String(s.docAta) == QLatin1String("0");
    const QString nomina = QString::fromLatin1(s.nomina);
    const bool ruolo = nomina == QLatin1String("R01") || nomina == QLatin1String("N08");
    // A whole personal record, as the staff prints and documents read it.
    const Dipendente d{id, docente, false, ruolo, p.sesso, p.nascita};
    QList<QPair<QString, QVariant>> riga = {
        {"fs_dip_id", id},
        {"fs_dip_npsf_dpt", QString::number(x.intero(10000000, 99999999))},
        {"fs_dip_cogn", p.cognome},
        {"fs_dip_nome", p.nome},
        {"fs_dip_sex", QString(p.sesso)},
        {"fd_dip_dnasc", p.nascita},
        {"fs_dip_cnasc_id", p.comuneNascita->id},
        {"fs_dip_cod_fisc", p.codiceFiscale},
        {"fs_dip_st_civ", "1"},
        {"fs_dip_doc_ata", docente ? "D" : "A"},
        {"fs_dip_estr_amm", "N"},
        {"fs_dip_sosp", "0"},
        {"fs_dip_res_via", p.indirizzo},
        {"fs_dip_res_comune", p.comuneResidenza->id},
        {"fs_dip_res_cap", p.comuneResidenza->cap},
        {"fs_dip_res_fraz", "0000"},
        {"fs_dip_res_tel", p.telefono},
        {"fs_dip_email", QString(p.nome.left(1) + QLatin1Char('.') + p.cognome)
                                 .toLower()
                                 .remove(QLatin1Char(' '))
                                 .remove(QLatin1Char('\'')) +
                             QStringLiteral("@scuola.it")},
        {"fs_dip_usl", "000"}};
    riga.append(datiContabili(x, n, d, false, *p.comuneResidenza));
    c.inserisci("tb_cnl_dip", riga);
    // Permanent staff since a past year; yearly appointments to 31 August, the others to 30 June;
    // short supplies for a few weeks around the reference date.
    QDate inizio = ruolo ? QDate(anno - x.intero(2, 15), 9, 1) : riferimento;
    QDate fine = ruolo ? QDate() : QDate(anno + 1, 8, 31);
    if (nomina == QLatin1String("N11")) fine = QDate(anno + 1, 6, 30);
    if (nomina == QLatin1String("N01") || nomina == QLatin1String("N04")) {
      inizio = riferimento;
      fine = riferimento.addDays(x.intero(20, 40));
    }
    const auto servizio = [&](int prog, const QString& scuola, const QDate& da, const QDate& a) {
      const auto testo = [](const char* t) {
        return t && *t ? QVariant(QString::fromLatin1(t)) : QVariant();
      };
      c.inserisci("tb_per_scol", {{"fs_scol_dip_id", id},
                                  {"fs_scol_prog", QStringLiteral("%1").arg(prog, 6, 10, QLatin1Char('0'))},
                                  {"fs_scol_anno1", QString::number(annoScolasticoDi(da))},
                                  {"fs_scol_anno2", QString::number(annoScolasticoDi(da) + 1)},
                                  {"fd_scol_ini", da},
                                  {"fd_scol_end", a.isValid() ? QVariant(a) : QVariant()},
                                  {"fd_scol_dec_eco", da},
                                  {"fs_scol_sc_serv", scuola},
                                  {"fs_scol_ord_sc", ordineScuola(scuola)},
                                  {"fs_scol_doc_ata", s.docAta},
                                  {"fs_scol_cat", nomina},
                                  {"fs_scol_tposto", testo(s.posto)},
                                  {"fs_scol_mans", testo(s.profilo)},
                                  {"fs_scol_liv", testo(s.livello)},
                                  {"fn_scol_ore_cont", s.ore},
                                  {"fn_scol_ore_comp", s.complementari},
                                  {"fs_scol_catted", testo(s.cattedra)}});
    };
    servizio(1, QString::fromLatin1(s.scuola), inizio, fine);
    if (n == 1) servizio(2, QStringLiteral("PGEE812023"), riferimento, QDate(anno + 1, 6, 30));
  }

  // The pupils: the time frames of each order, then the classes of the year.
  for (const TempoScuola& t : kTempi)
    c.inserisci("tb_alu_tf", {{"fs_tf_os", t.ordine}, {"fs_tf_id", t.id}, {"fs_tf_desc", t.descrizione}});
  c.inserisci("tb_alu_cso", {{"fs_cso_id", "SS01"},
                             {"fs_cso_desc", "CORSO PER ADULTI DI ISTRUZIONE SECONDARIA"},
                             {"fs_cso_desc_tit", "DIPLOMA DI ISTRUZIONE SECONDARIA SUPERIORE"}});
  QList<ClasseDocumenti> classi = {{"AA", "0002", "AA01", 1, 'E', "01"},
                                   {"AA", "0002", "AA01", 2, 'F', "02"}};
  for (int a = 1; a <= 5; ++a) {
    classi.push_back({"EE", "0003", "EE01", a, 'E', "01"});
    classi.push_back({"EE", "0003", "EE01", a, 'F', a % 2 ? "02" : "03"});
  }
  for (int a = 1; a <= 3; ++a) {
    classi.push_back({"MM", "0005", "MM01", a, 'E', "01"});
    classi.push_back({"MM", "0005", "MM01", a, 'F', a % 2 ? "02" : "03"});
  }
  for (int a = 1; a <= 5; ++a) {
    classi.push_back({"SS", "0001", "SS01", a, 'E', "01"});
    if (a == 1 || a == 5) classi.push_back({"SS", "0001", "SS01", a, 'F', "02"});
  }

  const auto situazione = [&](const QString& alunnoId, int progressivo, const char* sede,
                              const QString& classe, const ClasseDocumenti& k, const QVariant& trasf) {
    c.inserisci("tb_alu_sit",
                {{"fs_sit_alu_id", alunnoId},
                 {"fs_sit_progr", QStringLiteral("%1").arg(progressivo, 4, 10, QLatin1Char('0'))},
                 {"fs_sit_sc_id", sede},
                 {"fs_sit_as", anno1},
                 {"fs_sit_cla_id", classe},
                 {"fs_sit_cso_id", k.corso},
                 {"fi_sit_cso_anno", k.anno},
                 {"fs_sit_sez", QString(QLatin1Char(k.sezione))},
                 {"fs_sit_flg_act", trasf.isNull() ? "1" : "0"},
                 {"fi_sit_vltiscr", 1},
                 {"fd_sit_dt_iscr", QDate(anno, 2, 1 + x.intero(0, 20))},
                 {"fd_sit_dt_in_fr", QDate(anno, 9, 16)},
                 {"fd_sit_dt_trasf", trasf},
                 {"fs_sit_flg_trasf", trasf.isNull() ? QVariant() : QVariant("1")},
                 {"fs_sit_sc_trasf", trasf.isNull() ? QVariant() : QVariant("PGEE81101Q")}});
  };
  int alunno = 0;
  QString primo;  // the pupil with a second curriculum
  for (const ClasseDocumenti& k : classi) {
    const QString classe = QString::fromLatin1(k.ordine) + QString::number(k.anno) + QLatin1Char(k.sezione);
    c.inserisci("tb_alu_classi", {{"fs_classi_sc_id", k.sede},
                                  {"fs_classi_as", anno1},
                                  {"fs_classi_id", classe},
                                  {"fi_classi_a_cso", k.anno},
                                  {"fs_classi_Sez", QString(QLatin1Char(k.sezione))},
                                  {"fs_classi_cso_id", k.corso},
                                  {"fs_classi_Tf_id", k.tempo}});
    // The pupils' ages follow the year of course (adults in the secondary courses).
    const int eta = k.ordine == QLatin1String("SS")   ? 20 + k.anno
                    : k.ordine == QLatin1String("AA") ? 4
                    : k.ordine == QLatin1String("EE") ? 5 + k.anno
                                                      : 10 + k.anno;
    const int quanti = x.intero(3, 5);
    for (int i = 0; i < quanti; ++i) {
      ++alunno;
      const QString id = QStringLiteral("%1").arg(19000000 + alunno, 8, 10, QLatin1Char('0'));
      const Persona p = nuovaPersona(x, QDate(anno - eta - 1, 1, 1), QDate(anno - eta - 1, 12, 31));
      c.inserisci("tb_alu_alunni", {{"fs_alu_id", id},
                                    {"fs_alu_sc_id", k.sede},
                                    {"fs_alu_cogn", p.cognome},
                                    {"fs_alu_nome", p.nome},
                                    {"fs_alu_sex", QString(p.sesso)},
                                    {"fd_alu_dtn", p.nascita},
                                    {"fs_alu_cn_id", p.comuneNascita->id},
                                    {"fs_alu_cf", p.codiceFiscale},
                                    {"fs_alu_citt_id", "0001"},
                                    {"fs_alu_indi", p.indirizzo},
                                    {"fs_alu_com_id", p.comuneResidenza->id},
                                    {"fs_alu_cap", p.comuneResidenza->cap}});
      // The second pupil of each class left on the reference date, the third of every other class
      // after it; one pupil in eight has a disability. The first pupil of the first primary class
      // moved to the other section of the year on 1 October: a second curriculum.
      const bool cambio = primo.isEmpty() && classe == QLatin1String("EE1E");
      QVariant uscita;
      if (i == 1) uscita = riferimento;
      if (i == 2 && alunno % 2 == 0) uscita = x.data(riferimento.addDays(1), QDate(anno, 12, 20));
      if (cambio) uscita = QDate(anno, 10, 1);
      situazione(id, 1, k.sede, classe, k, uscita);
      if (alunno % 8 == 3)
        c.inserisci("tb_alu_shd", {{"fs_shd_alu_id", id}, {"fs_shd_hd_id", "CH"}, {"fs_shd_grd", "2"}});
      if (cambio) primo = id;
    }
    if (classe == QLatin1String("EE1F") && !primo.isEmpty())
      situazione(primo, 2, k.sede, classe, k, QVariant());
  }
}

}  // namespace voved::demo
