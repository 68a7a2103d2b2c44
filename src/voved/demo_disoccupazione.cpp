// The rows of the unemployment declarations: the codes the year parameters propose, the Treasury's
// paying body, the individual pay of the levels by month, and staff whose services, absences and
// pay items show the declarations' cases; only with the later payroll areas (OpzioniDemo::areeSuccessive).

#include "platform/db/connessione.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include <QDate>

namespace voved::demo {

namespace {

bool esisteRigaDisoccupazione(Contesto& c, const QString& tabella, const QString& colonna, const QString& valore) {
  auto rs = c.connessione.query(QStringLiteral("SELECT COUNT(*) FROM ") + tabella + QStringLiteral(" WHERE ") + colonna +
                                    QStringLiteral(" = ?"),
                                {valore});
  return rs.value(0).toInt() > 0;
}

}  // namespace

void generaDisoccupazione(Contesto& c) {
  if (!c.opzioni.areeSuccessive) return;
  Casuale x = c.flusso(451);
  const int anno = c.opzioni.annoScolastico;

  // The paying body that stands for the Treasury on the services.
  if (!esisteRigaDisoccupazione(c, QStringLiteral("tb_usr_enti"), QStringLiteral("fs_enti_id"), QStringLiteral("0003")))
    c.inserisci(QStringLiteral("tb_usr_enti"), {{QStringLiteral("fs_enti_id"), QStringLiteral("0003")},
                                                {QStringLiteral("fs_enti_desc"), QStringLiteral("DIREZIONE PROVINCIALE DEL TESORO")}});
  // The pay items the parameters propose, and the individual pay.
  static const std::pair<const char*, const char*> voci[] = {
      {"0015", "FERIE NON GODUTE"},         {"0016", "ASSEGNO NUCLEO FAMILIARE"},
      {"0019", "ASSEGNO NUCLEO FAMILIARE ARRETRATO"}, {"0035", "TREDICESIMA SU STIPENDIO"},
      {"0036", "TREDICESIMA SU I.I.S."},    {"0037", "TREDICESIMA SU ORE ECCEDENTI"},
      {"0063", "COMPENSO INDIVIDUALE ACCESSORIO"}};
  for (const auto& [id, descrizione] : voci)
    if (!esisteRigaDisoccupazione(c, QStringLiteral("tb_sti_voci_retr"), QStringLiteral("fs_vret_id"), QString::fromLatin1(id)))
      c.inserisci(QStringLiteral("tb_sti_voci_retr"), {{QStringLiteral("fs_vret_id"), QString::fromLatin1(id)},
                                                       {QStringLiteral("fs_vret_des"), QString::fromUtf8(descrizione)}});
  // The absence totals the parameters propose.
  static const std::pair<const char*, const char*> totali[] = {
      {"ASM", "ASSENZE PER MALATTIA"}, {"GRP", "GRAVI PATOLOGIE"},       {"CO", "FERIE"},
      {"COAP", "FERIE ANNO PRECEDENTE"}, {"RFS", "RECUPERO FESTIVITA' SOPPRESSE"}, {"ASM1", "INFORTUNIO SUL LAVORO"},
      {"ASM2", "INFORTUNIO IN ITINERE"}, {"AOG", "ASTENSIONE OBBLIGATORIA"}, {"AOP", "ASTENSIONE FACOLTATIVA"},
      {"PCO", "PERMESSI RETRIBUITI"},   {"PFA", "PERMESSI PER FAMIGLIA"}, {"PMA", "CONGEDO MATRIMONIALE"}};
  for (const auto& [id, descrizione] : totali)
    if (!esisteRigaDisoccupazione(c, QStringLiteral("tb_per_total"), QStringLiteral("fs_total_cod"), QString::fromLatin1(id)))
      c.inserisci(QStringLiteral("tb_per_total"), {{QStringLiteral("fs_total_cod"), QString::fromLatin1(id)},
                                                   {QStringLiteral("fs_total_desc"), QString::fromUtf8(descrizione)}});

  // The individual accessory pay of every level, month by month over the three years, raised in
  // July of each year.
  QStringList livelli;
  for (auto rs = c.connessione.query(QStringLiteral("SELECT fs_liv_id FROM tb_cnl_cod_liv ORDER BY fs_liv_id"));
       !rs.eof(); rs.moveNext())
    livelli << rs.text(QStringLiteral("fs_liv_id"));
  for (const QString& livello : livelli) {
    const double base = 40 + x.intero(0, 400) / 4.0;
    for (int a = anno - 2; a <= anno; ++a)
      for (int m = 1; m <= 12; ++m)
        c.inserisci(QStringLiteral("tb_sti_ca_tivr"),
                    {{QStringLiteral("fs_tivr_liv_id"), livello},
                     {QStringLiteral("fs_tivr_anno"), QString::number(a)},
                     {QStringLiteral("fs_tivr_mese"), QString::number(m).rightJustified(2, QLatin1Char('0'))},
                     {QStringLiteral("fs_tivr_vret_id"), QStringLiteral("0063")},
                     {QStringLiteral("fdc_tivr_imp"), base + (a - anno + 2) * 3 + (m >= 7 ? 2.5 : 0)}});
  }

  // Staff of the declarations: a Treasury-paid teacher with one continuing service, a school-paid
  // ATA employee with several services, absences across New Year and pay items every month.
  auto scuole = c.connessione.query(QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
  const QString scuola = scuole.text(QStringLiteral("fs_user_cod_mec"));
  struct Persona {
    const char* id;
    const char* cognome;
    const char* nome;
    const char* sesso;
    const char* ata;
  };
  const auto dipendente = [&c](const Persona& p, const QDate& nascita) {
    const demo::Persona chi = personaFissa(QLatin1String(p.cognome), QLatin1String(p.nome),
                                           QLatin1Char(p.sesso[0]), nascita, comuneDemo("0001"));
    c.inserisci(QStringLiteral("tb_cnl_dip"),
                QList<QPair<QString, QVariant>>{{QStringLiteral("fs_dip_id"), QLatin1String(p.id)},
                                                {QStringLiteral("fs_dip_cogn"), chi.cognome},
                                                {QStringLiteral("fs_dip_nome"), chi.nome}} +
                    anagraficaDipendente(chi));
  };
  static const Persona persone[] = {{"005101", "DISOCCUPATI", "ANNA", "F", "0"},
                                    {"005102", "DISOCCUPATI", "BRUNO", "M", "1"}};
  for (const Persona& p : persone) dipendente(p, QDate(1980, 3, 12));
  const auto servizio = [&](const char* id, int prog, const QDate& da, const QDate& a, const char* pagante,
                            const char* ata, double ore, const char* cattedra) {
    c.inserisci(QStringLiteral("tb_per_scol"),
                {{QStringLiteral("fs_scol_dip_id"), QLatin1String(id)},
                 {QStringLiteral("fs_scol_prog"), QString::number(prog)},
                 {QStringLiteral("fd_scol_ini"), da},
                 {QStringLiteral("fd_scol_end"), a.isValid() ? QVariant(a) : QVariant()},
                 {QStringLiteral("fs_scol_sc_serv"), scuola},
                 {QStringLiteral("fs_scol_doc_ata"), QLatin1String(ata)},
                 {QStringLiteral("fs_scol_cat"), QStringLiteral("N05")},
                 {QStringLiteral("fs_scol_liv"), QStringLiteral("KC")},
                 {QStringLiteral("fs_scol_pag"), QLatin1String(pagante)},
                 {QStringLiteral("fn_scol_ore_cont"), ore},
                 {QStringLiteral("fn_scol_ore_comp"), 0.0},
                 {QStringLiteral("fs_scol_catted"), QLatin1String(cattedra)}});
  };
  servizio("005101", 1, QDate(anno - 3, 9, 1), QDate(), "0003", "0", 18, "1");
  servizio("005102", 1, QDate(anno - 2, 9, 10), QDate(anno - 1, 6, 30), "00002", "1", 36, "0");
  servizio("005102", 2, QDate(anno - 1, 9, 12), QDate(anno, 6, 30), "00002", "1", 36, "0");
  servizio("005102", 3, QDate(anno, 9, 15), QDate(), "00002", "1", 24, "0");
  const auto assenza = [&](const char* id, const QDate& da, const QDate& a, const char* totale, int gg1, int gg2) {
    c.inserisci(QStringLiteral("tb_per_assdip"),
                {{QStringLiteral("fs_assdip_dip_id"), QLatin1String(id)},
                 {QStringLiteral("fd_assdip_dt_ini"), da},
                 {QStringLiteral("fd_assdip_dt_end"), a},
                 {QStringLiteral("fs_assdip_tot_ass"), QLatin1String(totale)},
                 {QStringLiteral("fi_assdip_gg1"), gg1},
                 {QStringLiteral("fn_assdip_perc1"), 100.0},
                 {QStringLiteral("fi_assdip_gg2"), gg2},
                 {QStringLiteral("fn_assdip_perc2"), 50.0},
                 {QStringLiteral("fi_assdip_gg3"), 0},
                 {QStringLiteral("fn_assdip_perc3"), 0.0}});
  };
  assenza("005101", QDate(anno - 1, 12, 20), QDate(anno, 1, 10), "ASM", 12, 10);
  assenza("005101", QDate(anno, 3, 4), QDate(anno, 3, 8), "CO", 5, 0);
  assenza("005102", QDate(anno, 2, 5), QDate(anno, 2, 9), "ASM1", 5, 0);
  // Staff of the longer cases: an ATA employee with many short services (more than 12 in the demo
  // year, more than 18 in the three years, the last ending in February, so that the quarter runs
  // across New Year), and a Treasury-paid teacher with 31 absences over the three years, one of a
  // type that tb_per_assen lacks.
  static const Persona altre[] = {{"005103", "DISOCCUPATI", "CARLA", "F", "1"},
                                  {"005104", "DISOCCUPATI", "DARIO", "M", "0"}};
  for (const Persona& p : altre) dipendente(p, QDate(1985, 11, 4));
  int prog = 0;
  for (const auto& [da, a] : {std::pair{QDate(anno - 2, 10, 3), QDate(anno - 2, 10, 28)},
                              std::pair{QDate(anno - 2, 11, 2), QDate(anno - 2, 11, 30)},
                              std::pair{QDate(anno - 2, 12, 1), QDate(anno - 2, 12, 22)},
                              std::pair{QDate(anno - 1, 9, 12), QDate(anno - 1, 9, 30)},
                              std::pair{QDate(anno - 1, 10, 1), QDate(anno - 1, 10, 31)},
                              std::pair{QDate(anno - 1, 11, 3), QDate(anno - 1, 11, 30)},
                              std::pair{QDate(anno - 1, 12, 1), QDate(anno - 1, 12, 22)}})
    servizio("005103", ++prog, da, a, "00002", "1", 36, "0");
  for (int k = 0; k < 13; ++k)
    servizio("005103", ++prog, QDate(anno, 1, 2).addDays(3 * k), QDate(anno, 1, 4).addDays(3 * k), "00002",
             "1", k % 2 == 0 ? 36 : 18, "0");
  servizio("005104", 1, QDate(anno - 2, 9, 1), QDate(anno, 6, 30), "0003", "0", 18, "1");
  // A part-time ATA employee with no service in the year before the demo year, and three in the
  // demo year.
  dipendente({"005105", "DISOCCUPATI", "ELENA", "F", "1"}, QDate(1990, 5, 21));
  servizio("005105", 1, QDate(anno - 2, 11, 2), QDate(anno - 2, 12, 20), "00002", "1", 18, "0");
  servizio("005105", 2, QDate(anno, 1, 8), QDate(anno, 1, 31), "00002", "1", 18, "0");
  servizio("005105", 3, QDate(anno, 2, 5), QDate(anno, 2, 28), "00002", "1", 18, "0");
  servizio("005105", 4, QDate(anno, 3, 4), QDate(anno, 4, 30), "00002", "1", 18, "0");
  // Two-day absences every ten days from the September of the first year, cycling through the
  // kinds of the legend; the seventh of a type missing from tb_per_assen.
  static const std::pair<const char*, const char*> tipiAssenza[] = {
      {"MA", "ASM"}, {"IN", "ASM1"}, {"MAO", "AOG"}, {"SC", "SC"}, {"PP", "PCO"}, {"CP", "AOP"}};
  for (int k = 0; k < 31; ++k) {
    const QDate da = QDate(anno - 2, 9, 14).addDays(10 * k);
    const auto& [tipo, totale] = tipiAssenza[k % 6];
    c.inserisci(QStringLiteral("tb_per_assdip"),
                {{QStringLiteral("fs_assdip_dip_id"), QStringLiteral("005104")},
                 {QStringLiteral("fd_assdip_dt_ini"), da},
                 {QStringLiteral("fd_assdip_dt_end"), da.addDays(1)},
                 {QStringLiteral("fs_assdip_assen"), k == 6 ? QStringLiteral("XQ9") : QLatin1String(tipo)},
                 {QStringLiteral("fs_assdip_tot_ass"), QLatin1String(totale)},
                 {QStringLiteral("fi_assdip_gg1"), 1},
                 {QStringLiteral("fn_assdip_perc1"), 100.0},
                 {QStringLiteral("fi_assdip_gg2"), 1},
                 {QStringLiteral("fn_assdip_perc2"), 50.0},
                 {QStringLiteral("fi_assdip_gg3"), 0},
                 {QStringLiteral("fn_assdip_perc3"), 0.0}});
  }
  // The Treasury-paid services' level: its special allowance of each of the three years and its
  // stipend changing during them, where the rows of the returns do not already give them.
  {
    const QString livello = QStringLiteral("KC");
    int iis = c.connessione.query(QStringLiteral("SELECT COALESCE(MAX(fi_iis_id), 0) FROM tb_sti_iis")).value(0).toInt();
    for (int a = anno - 2; a <= anno; ++a) {
      const auto presente = c.connessione.query(
          QStringLiteral("SELECT COUNT(*) FROM tb_sti_iis WHERE fs_iis_liv_id = ? AND fs_iis_anno = ?"),
          {livello, QString::number(a)});
      if (presente.value(0).toInt() > 0) continue;
      c.inserisci(QStringLiteral("tb_sti_iis"), {{QStringLiteral("fi_iis_id"), ++iis},
                                                 {QStringLiteral("fs_iis_liv_id"), livello},
                                                 {QStringLiteral("fs_iis_anno"), QString::number(a)},
                                                 {QStringLiteral("fdc_iis_att"), 530.0 + 11.0 * (a - anno + 2)}});
    }
    for (const auto& [decorrenza, stipendio] : {std::pair{QDate(anno - 2, 1, 1), 19800.0},
                                                std::pair{QDate(anno - 1, 7, 1), 20340.0},
                                                std::pair{QDate(anno, 3, 1), 21012.0}})
      for (int posizione : {1, 2}) {
        const auto presente = c.connessione.query(
            QStringLiteral("SELECT COUNT(*) FROM tb_sti_stip WHERE fs_stip_liv_id = ? AND fd_stip_dec = ? AND "
                           "fi_stip_pos = ?"),
            {livello, decorrenza, posizione});
        if (presente.value(0).toInt() > 0) continue;
        c.inserisci(QStringLiteral("tb_sti_stip"), {{QStringLiteral("fs_stip_liv_id"), livello},
                                                    {QStringLiteral("fd_stip_dec"), decorrenza},
                                                    {QStringLiteral("fi_stip_pos"), posizione},
                                                    {QStringLiteral("fdc_stip_imp"),
                                                     posizione == 1 ? stipendio : stipendio * 1.085}});
      }
  }
  // The ATA employee's pay items of every month of the three years.
  int riga = 900000;
  for (int a = anno - 2; a <= anno; ++a)
    for (int m = 1; m <= 12; ++m)
      for (const char* voce : {"0001", "0035", "0016"})
        c.inserisci(QStringLiteral("tb_sti_rsp_voci"),
                    {{QStringLiteral("fi_rpvo_id"), ++riga},
                     {QStringLiteral("fs_rpvo_dip_id"), QStringLiteral("005102")},
                     {QStringLiteral("fs_rpvo_anno"), QString::number(a)},
                     {QStringLiteral("fs_rpvo_mese"), QString::number(m).rightJustified(2, QLatin1Char('0'))},
                     {QStringLiteral("fs_rpvo_strl_id"), QStringLiteral("0001")},
                     {QStringLiteral("fs_rpvo_voce_id"), QLatin1String(voce)},
                     {QStringLiteral("fdc_rpvo_imp"), QLatin1String(voce) == QLatin1String("0001")
                                                          ? 1200.0 + x.intero(0, 100)
                                                      : QLatin1String(voce) == QLatin1String("0035") ? 100.0
                                                                                                     : 60.0},
                     {QStringLiteral("fdc_rpvo_imp_rid"), 0.0}});
}

}  // namespace voved::demo
