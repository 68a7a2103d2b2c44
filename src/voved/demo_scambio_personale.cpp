// The cases of the staff exchange and of the inventory export to SIDI (OpzioniDemo::scambioPersonale):
// an employee paid into an account with its IBAN and one without any bank coordinates, whose optional
// columns are Null; services with a part-time weekly load (18,5 hours), with both years and with the
// first only, a note holding "|"; absences with and without decree, protocol and reason. And the
// institute's library inventory (03) of the demo's year: movable goods and library goods (category
// "E"), an item carrying the note of its origin, descriptions with "*", "(" and "&", goods with and
// without location and supplier, an unloaded good and one loaded on 1 January of the year after.

#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include "platform/db/connessione.h"

namespace voved::demo {

namespace {

// Names the stream passed to c.flusso for this area. The values drawn here come from that one
// generator in sequence, so adding, removing or moving a draw changes the values drawn after it.
constexpr std::uint64_t Flusso_Scambio_Personale = 643;

}  // namespace

// Writes in the order the rows lean on each other: the two employees first, then the services and
// absences that carry their ids, then a category, its articles and the goods that name those
// articles. Besides the tables it updates the shared context: both employees join its lists, and
// the summary counts services and absences. With the option off it returns before drawing or
// writing.
void generaScambioPersonale(Contesto& c) {
  if (!c.opzioni.scambioPersonale) return;
  Casuale x = c.flusso(Flusso_Scambio_Personale);
  const int anno = c.opzioni.annoScolastico;
  const QString istituto = c.scuole.value(0);

  // The employee with IBAN: every column of the exchange record filled.
  const Persona conIban = nuovaPersona(x, QDate(anno - 58, 1, 1), QDate(anno - 30, 12, 31));
  // Bank, branch and account stay in variables of their own because each is used twice: in its own
  // column and inside the string from which the check digits are computed. Changing one in a
  // single place would leave an IBAN that no longer matches its parts.
  const QString banca = QStringLiteral("03069");
  // Padded with zeros to five digits, so a draw of 3000 becomes "03000".
  const QString agenzia = QStringLiteral("%1").arg(x.intero(3000, 39999), 5, 10, QLatin1Char('0'));
  // Four zeros and eight drawn digits make the twelve characters of an account number; the lower
  // bound of the draw keeps it from having fewer than eight digits.
  const QString conto = QStringLiteral("0000%1").arg(x.intero(10000000, 99999999));
  // One letter, five digits of bank, five of branch and twelve of account give 23 characters, the
  // length of an Italian BBAN. The leading letter is also stored alone, through bban.left(1).
  const QString bban = QStringLiteral("X") + banca + agenzia + conto;
  // The draws inside the braced list happen in written order, so moving a column that draws
  // changes the values of the others. The local part of the e-mail is the lowercase initial, a dot
  // and the surname without spaces and apostrophes: Mario D'Angelo would give "m.dangelo".
  inserisciDipendente(
      c, QString::fromLatin1(kDemoScambioConIban), conIban, true,
      {{"fs_dip_st_civ", "1"},
       {"fs_dip_sosp_retr", "0"},
       {"fs_dip_res_fraz", "0000"},
       {"fs_dip_rec_comune", QString::fromLatin1(conIban.comuneResidenza->id)},
       {"fs_dip_rec_cap", QString::fromLatin1(conIban.comuneResidenza->cap)},
       {"fs_dip_rec_via", conIban.indirizzo},
       {"fs_dip_rec_fraz", "0000"},
       {"fs_dip_rec_tel", conIban.telefono},
       {"fs_dip_npsf_dpt", QString::number(x.intero(10000000, 99999999))},
       {"fs_dip_usl", "054"},
       {"fs_dip_cod_st", QStringLiteral("%1").arg(x.intero(1, 999999), 10, 10, QLatin1Char('0'))},
       {"fs_dip_email", conIban.nome.left(1).toLower() + QLatin1Char('.') +
                            conIban.cognome.toLower().remove(QLatin1Char(' ')).remove(QLatin1Char('\'')) +
                            QStringLiteral("@scuola.it")},
       {"fs_cnl_email_coll", QStringLiteral("segreteria@scuola.it")},
       {"fs_cnl_tel_coll", QStringLiteral("075 5721012")},
       {"fs_dip_cod_liq", "01"},
       {"fs_dip_mod_pag", "1"},
       {"fs_dip_banca", banca},
       {"fs_dip_age_cod_id", agenzia},
       {"fs_dip_num_c_c", conto},
       {"fs_dip_bic", "BCITITMMXXX"},
       {"fs_dip_ib_copa", "IT"},
       {"fs_dip_ib_c1", cifreControlloIban(bban)},
       {"fs_dip_ib_c2", bban.left(1)},
       {"fs_dip_uff_liq_id", "RTS054"},
       {"fs_dip_cod_inps", QStringLiteral("5%1").arg(x.intero(100000000, 999999999))},
       {"fs_dip_cod_contr", "01"},
       {"fs_dip_tipo_contr", "01"},
       {"fs_dip_qual_assic", "2"}});
  // The one without: no bank coordinates, its optional columns Null (the record columns that must
  // hold a value still do).
  const Persona senzaIban = nuovaPersona(x, QDate(anno - 58, 1, 1), QDate(anno - 30, 12, 31));
  // The contact address repeats the residence, as for the first employee, but the list names no
  // branch, account or IBAN column.
  inserisciDipendente(c, QString::fromLatin1(kDemoScambioSenzaIban), senzaIban, false,
                      {{"fs_dip_st_civ", "0"},
                       {"fs_dip_sosp_retr", "0"},
                       {"fs_dip_rec_comune", QString::fromLatin1(senzaIban.comuneResidenza->id)},
                       {"fs_dip_rec_cap", QString::fromLatin1(senzaIban.comuneResidenza->cap)},
                       {"fs_dip_rec_via", senzaIban.indirizzo},
                       {"fs_dip_cod_liq", "02"},
                       {"fs_dip_banca", ""}});
  // The fiscal domicile is a municipality of the host's own codes, as the exchange carries it; the
  // second has none.
  c.connessione.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_com_fis = ? WHERE fs_dip_id = ?"),
                        {QString::fromLatin1(conIban.comuneResidenza->id), QString::fromLatin1(kDemoScambioConIban)});
  // Both updates find their row by fs_dip_id, so they have to follow the insertions: an UPDATE run
  // earlier would match no row and change nothing, without an error.
  c.connessione.execute(QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_com_fis = NULL WHERE fs_dip_id = ?"),
                        {QString::fromLatin1(kDemoScambioSenzaIban)});
  // The ids and the records of the next statement are appended in the same order. Code that later
  // reads these lists from the same context meets the two employees as well.
  c.dipendenti << QString::fromLatin1(kDemoScambioConIban) << QString::fromLatin1(kDemoScambioSenzaIban);
  // The members are filled by position, and three of them are adjacent booleans: swapping two
  // still compiles. Sex and birth come from the same Persona that was inserted, so the record
  // agrees with the row.
  c.personale << Dipendente{QString::fromLatin1(kDemoScambioConIban), true, false, true, conIban.sesso,
                            conIban.nascita}
              << Dipendente{QString::fromLatin1(kDemoScambioSenzaIban), false, false, false, senzaIban.sesso,
                            senzaIban.nascita};

  // Adds one service. The first school year is derived from the start, with September opening a
  // new year: 1 September 2024 gives 2024, while 10 February 2025 also gives 2024. The second year
  // is not derived, so the caller passes one that fits or a Null. An invalid end date is stored as
  // Null, and docente switches the whole group of school, category and post columns together.
  const auto servizio = [&](const char* dip, int prog, const QDate& inizio, const QDate& fine, bool docente,
                            double ore, const QVariant& anno2, const QString& note, const QVariant& stipendio) {
    // The progressive is padded to six digits, 1 becoming "000001", and the caller numbers the
    // services of each employee from 1. The protocol date falls 1 to 15 days before the start: for
    // 1 September, between 17 and 31 August.
    c.inserisci("tb_per_scol",
                {{"fs_scol_dip_id", QString::fromLatin1(dip)},
                 {"fs_scol_prog", QStringLiteral("%1").arg(prog, 6, 10, QLatin1Char('0'))},
                 {"fs_scol_anno1", QString::number(inizio.month() >= 9 ? inizio.year() : inizio.year() - 1)},
                 {"fs_scol_anno2", anno2},
                 {"fd_scol_ini", inizio},
                 {"fd_scol_end", fine.isValid() ? QVariant(fine) : QVariant()},
                 {"fd_scol_dec_eco", inizio},
                 {"fs_scol_sc_serv", docente ? "PGMM812011" : "PGIC81200X"},
                 {"fs_scol_doc_ata", docente ? "0" : "1"},
                 {"fs_scol_cat", docente ? "N08" : "R01"},
                 {"fs_scol_autn", docente ? "DS" : "USR"},
                 {"fs_scol_tpserv", docente ? QVariant("01") : QVariant()},
                 {"fs_scol_tposto", docente ? "CO" : "OD"},
                 {"fs_scol_clcon", docente ? QVariant("A022") : QVariant()},
                 {"fs_scol_mans", docente ? QVariant() : QVariant("CS")},
                 {"fs_scol_liv", docente ? "K6" : "K1"},
                 {"fs_scol_pag", "00001"},
                 {"fs_scol_sit_prev", docente ? "02" : "01"},
                 {"fn_scol_ore_cont", ore},
                 {"fn_scol_ore_comp", 0.0},
                 {"fs_scol_catted", docente ? "2" : "1"},
                 {"fs_scol_note", note},
                 {"fs_scol_prot_cont", QString::number(x.intero(100, 9999))},
                 {"fd_scol_dt_prot", inizio.addDays(-x.intero(1, 15))},
                 {"fi_scol_n_cont", x.intero(1, 999)},
                 {"fn_scol_stip_l", stipendio},
                 {"fs_scol_pensione", "0"}});
    ++c.riepilogo.servizi;
  };
  // Last year's part-time appointment with both years and a note holding the separator; this
  // year's with its first year only and no end.
  servizio(kDemoScambioConIban, 1, QDate(anno - 1, 9, 1), QDate(anno, 6, 30), true, 18.5, QString::number(anno),
           QStringLiteral("Spezzone orario | completamento su altra sede"), 1930.25);
  // QDate() is invalid, which is how servizio is told to leave the end Null. The absences of this
  // employee below fall within this open service.
  servizio(kDemoScambioConIban, 2, QDate(anno, 9, 1), QDate(), true, 18, QVariant(), QStringLiteral(""), QVariant());
  // The one service that is not a teacher's: service type and competition class become Null and
  // the duty column is filled instead. Starting in September, it gets anno as first year, which
  // the anno + 1 passed here completes.
  servizio(kDemoScambioSenzaIban, 1, QDate(anno, 9, 1), QDate(), false, 36, QString::number(anno + 1),
           QStringLiteral(""), QVariant());

  // Adds one absence. The reason also acts as the switch between a complete and a bare row, so a
  // null pointer drops more than the reason itself.
  const auto assenza = [&](const char* dip, const QDate& inizio, const QDate& fine, const char* tipo,
                           const char* totale, const char* motivo) {
    const bool completa = motivo != nullptr;
    // Both ends count, hence the one added: 4 to 8 November is a difference of 4 and an absence of
    // 5 days, and a start equal to the end gives 1 instead of 0.
    const int giorni = int(inizio.daysTo(fine)) + 1;
    // The whole length goes into the first of three bands at 100 percent, with the other two at
    // zero. A complete row is requested two days before the start and registered three days after
    // the end: 2 and 11 November for the absence of 4 to 8 November. A bare row draws no number,
    // so giving it a reason would shift the draws that follow.
    c.inserisci("tb_per_assdip",
                {{"fs_assdip_dip_id", QString::fromLatin1(dip)},
                 {"fd_assdip_dt_ini", inizio},
                 {"fd_assdip_dt_end", fine},
                 {"fs_assdip_assen", QString::fromLatin1(tipo)},
                 {"fs_assdip_tot_ass", QString::fromLatin1(totale)},
                 {"fi_assdip_gg1", giorni},
                 {"fn_assdip_perc1", 100.0},
                 {"fi_assdip_gg2", 0},
                 {"fn_assdip_perc2", 0.0},
                 {"fi_assdip_gg3", 0},
                 {"fn_assdip_perc3", 0.0},
                 {"fi_assdip_dec_num", completa ? QVariant(x.intero(1, 999)) : QVariant()},
                 {"fs_assdip_prot", completa ? QString::number(x.intero(1000, 9999)) : QStringLiteral("")},
                 {"fd_assdip_prot_dt", completa ? QVariant(fine.addDays(3)) : QVariant()},
                 {"fd_assdip_dt_rich", completa ? QVariant(inizio.addDays(-2)) : QVariant()},
                 {"fi_assdip_inv_rag", completa ? 1 : 0},
                 {"fi_assdip_comp_acc", 0},
                 {"fs_assdip_note", completa ? QStringLiteral("Pratica n. %1").arg(x.intero(100, 999))
                                             : QStringLiteral("")},
                 {"fs_assdip_motivo", completa ? QVariant(QString::fromLatin1(motivo)) : QVariant()}});
    ++c.riepilogo.assenze;
  };
  assenza(kDemoScambioConIban, QDate(anno, 11, 4), QDate(anno, 11, 8), "MA", "MA", "Malattia documentata");
  // The bare case, lasting a single day; it is also the one call of the three whose type and total
  // codes differ.
  assenza(kDemoScambioConIban, QDate(anno, 12, 23), QDate(anno, 12, 23), "CP", "MT", nullptr);
  assenza(kDemoScambioSenzaIban, QDate(anno, 10, 14), QDate(anno, 10, 15), "AS", "AS", "Motivi di famiglia");

  // The institute's library inventory (03, "Biblioteca") of the demo's year.
  c.inserisci("tb_mag_cat", {{"fs_cat_sc", istituto},
                             {"fs_cat_tipo", "I"},
                             {"fs_cat_id", "E"},
                             {"fs_cat_desc", "Materiale bibliografico"},
                             {"fs_cat_pg", "S"}});
  // The goods below refer to these ids by number, so an id changed here must change there too.
  // Category "E" is the row just inserted, while "ARR" is not created in this function.
  const struct {
    int id;
    const char* codice;
    const char* descrizione;
    const char* categoria;
  } articoli[] = {{6401, "LIB001", "Libri di narrativa", "E"},
                  {6402, "LIB002", "Enciclopedie (opere in piu' volumi)", "E"},
                  {6403, "ARR101", "Sedia*ufficio", "ARR"},
                  {6404, "ARR102", "Scaffali & librerie", "ARR"}};
  for (const auto& a : articoli)
    c.inserisci("tb_mag_art", {{"fn_art_id", a.id},
                               {"fs_art_sc", istituto},
                               {"fs_art_cod", a.codice},
                               {"fs_art_desc", a.descrizione},
                               {"fs_art_cat_id", a.categoria},
                               {"fs_art_um", "PZ"},
                               {"fn_art_iva", 22},
                               {"fn_art_costo_euro", 0},
                               {"fs_art_tipo", "I"}});
  // Location is a QVariant so that it can be Null, while a supplier becomes Null through its null
  // pointer. The amount of the first good equals the value written in its note of origin,
  // 1.500,00.
  const struct {
    int numero;
    const char* descrizione;
    int articolo;
    QVariant ubicazione;
    const char* fornitore;  // nullptr: Null
    QDate data;
    double importo;
    bool scaricato;
  } beni[] = {
      {1, "Inv.Origine:01. Valore:1.500,00. Data:12/03/2001-Sedia", 6403, 1, "IN0001", QDate(anno, 2, 10), 1500,
       false},
      {2, "Romanzi italiani (narrativa) & racconti", 6401, QVariant(), nullptr, QDate(anno, 3, 5), 245.5, false},
      {3, "Enciclopedia*Treccani", 6402, 2, "IN0002", QDate(anno, 4, 18), 1200, false},
      {4, "Scaffale (metallo)", 6404, 12, nullptr, QDate(anno, 5, 2), 310, true},
      {5, "Armadio & vetrina", 6404, QVariant(), "IN0003", QDate(anno + 1, 1, 1), 690.4, false},
  };
  for (const auto& b : beni) {
    // The load year is anno for each good, even the fifth, dated 1 January of anno + 1: for that
    // one, choosing by year and choosing by date give different results. Current value starts
    // equal to the load amount.
    QList<QPair<QString, QVariant>> riga = {{"fs_inv_sc", istituto},
                                            {"fs_inv_quale", "03"},
                                            {"fn_inv_num", b.numero},
                                            {"fs_inv_carscar", "E"},
                                            {"fn_inv_numa", b.numero},
                                            {"fs_inv_sc_sn", b.scaricato ? "S" : "N"},
                                            {"fd_inv_data", b.data},
                                            {"fs_inv_car_anno", QString::number(anno)},
                                            {"fi_inv_car_num", b.numero},
                                            {"fs_inv_desc", b.descrizione},
                                            {"fi_inv_rep_id", b.ubicazione},
                                            {"fn_inv_art_id", b.articolo},
                                            {"fn_inv_iva", 22},
                                            {"fs_inv_fornit_id", b.fornitore ? QVariant(b.fornitore) : QVariant()},
                                            {"fs_inv_caus_cod", "10"},
                                            {"fi_inv_tbriv_id", 0},
                                            {"fs_inv_cond", "B"},
                                            {"fn_inv_qua", 1},
                                            {"fn_inv_imp", b.importo},
                                            {"fn_inv_valatt", b.importo}};
    // The load row has to be written before the loop below alters the list, or the load itself
    // would be lost.
    c.inserisci("tb_mag_inv", riga);
    // An unloaded good takes two rows with the same number. Only number 4 passes this point:
    // loaded on 2 May with cause "10", it gets a second row of 30 November with cause "52".
    if (!b.scaricato) continue;
    // The reference matters, since a copy of each pair would leave the list unchanged. Columns are
    // matched by name: if one were renamed above and not here, the second row would silently keep
    // the load's value.
    for (auto& [colonna, valore] : riga) {
      if (colonna == QLatin1String("fs_inv_carscar")) valore = QStringLiteral("U");
      if (colonna == QLatin1String("fd_inv_data")) valore = QDate(anno, 11, 30);
      if (colonna == QLatin1String("fs_inv_caus_cod")) valore = QStringLiteral("52");
    }
    // Appended after the first insertion, so the load row does not carry the reason for the
    // unloading.
    riga << qMakePair(QStringLiteral("fs_inv_sc_mot"), QVariant(QStringLiteral("Fuori uso")));
    c.inserisci("tb_mag_inv", riga);
  }
}

}  // namespace voved::demo
