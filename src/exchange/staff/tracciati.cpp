/*
 * Keeps the field-by-field layouts of the three staff files as constant tables and gives them out
 * by reference. A table is built at its first request and then stays for the whole run, so callers
 * share one object per file. A row ties a position in the line to a column, a type, a width and
 * two rules: what a Null does when written and what an empty field does when read.
 * Colonne_Del_Tracciato relies on the sharing: it recognises a layout by its address. The column
 * names are turned into QString once, so that loops over many lines do not convert them again.
 */
#include "exchange/staff/tracciati.h"

namespace exchange::staff {

// A number outside the three gives a null text here, while Tracciato_Del_File answers the same
// number with the personal layout; an unknown number therefore shows itself by the name and not by
// the layout.
QString Nome_File_Personale(int file) {
  switch (file) {
    case File_Anagrafe: return QStringLiteral("Ana_Dip.txt");
    case File_Servizi: return QStringLiteral("Ser_Dip.txt");
    case File_Assenze: return QStringLiteral("Ass_Dip.txt");
    default: return QString();
  }
}

namespace {

// Short names for the layout tables of this file.
using Tipo_Pers = Tipo_Campo;
// The Scr_ and Let_ rules are independent of each other. A row with Scr_E and Let_S writes a Null
// as an empty field, and reading that field back stores the empty value; with Scr_E and Let_N the
// column is left alone.
constexpr Scrittura Scr_V = Scrittura::Valore;
constexpr Scrittura Scr_E = Scrittura::Valore_O_Vuoto;
constexpr Lettura Let_S = Lettura::Sempre;
constexpr Lettura Let_N = Lettura::Se_Non_Vuoto;
constexpr Lettura Let_M = Lettura::Mai;

}  // namespace

// Row order is the file format: inserting or moving a row shifts the fields after it, and files
// already exported would be read into the wrong columns. Field 35 names just the first of its
// three columns; the others come from Colonna_Iban. A width of 0 goes with the ids, dates and
// numbers, whose form is ruled by the type and not by a length.
const Tracciato_Personale& Tracciato_Anagrafe() {
  // A local static is initialised once even with several threads calling, and keeps its address,
  // which the comparisons in Colonne_Del_Tracciato need.
  static const Tracciato_Personale t{File_Anagrafe, "tb_cnl_dip", {
      {0, "fs_dip_cod_fisc", Tipo_Pers::Codice_Fiscale, 16, Scr_V, Let_S},
      {1, "fs_dip_id", Tipo_Pers::Id_Origine, 0, Scr_V, Let_M},
      {2, "fs_dip_cogn", Tipo_Pers::Testo, 40, Scr_V, Let_S},
      {3, "fs_dip_nome", Tipo_Pers::Testo, 40, Scr_V, Let_S},
      {4, "fs_dip_doc_ata", Tipo_Pers::Testo, 1, Scr_V, Let_S},
      {5, "fs_dip_estr_amm", Tipo_Pers::Testo, 1, Scr_V, Let_S},
      {6, "fs_dip_sosp", Tipo_Pers::Testo, 1, Scr_V, Let_S},
      {7, "fs_dip_cnasc_id", Tipo_Pers::Testo, 6, Scr_V, Let_S},
      {8, "fs_cnl_email_coll", Tipo_Pers::Testo, 60, Scr_E, Let_N},
      {9, "fd_dip_dnasc", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {10, "fs_dip_st_civ", Tipo_Pers::Testo, 1, Scr_V, Let_S},
      {11, "fs_dip_res_comune", Tipo_Pers::Testo, 6, Scr_V, Let_S},
      {12, "fs_dip_sosp_retr", Tipo_Pers::Testo, 2, Scr_V, Let_S},
      {13, "fs_dip_res_cap", Tipo_Pers::Testo, 5, Scr_V, Let_S},
      {14, "fs_dip_res_fraz", Tipo_Pers::Testo, 6, Scr_E, Let_N},
      {15, "fs_dip_res_via", Tipo_Pers::Testo, 60, Scr_V, Let_S},
      {16, "fs_dip_res_tel", Tipo_Pers::Testo, 20, Scr_V, Let_S},
      {17, "fs_dip_rec_comune", Tipo_Pers::Testo, 6, Scr_V, Let_S},
      {18, "fs_dip_bic", Tipo_Pers::Testo, 11, Scr_E, Let_N},
      {19, "fs_dip_rec_cap", Tipo_Pers::Testo, 5, Scr_V, Let_S},
      {20, "fs_dip_rec_fraz", Tipo_Pers::Testo, 6, Scr_E, Let_N},
      {21, "fs_dip_rec_via", Tipo_Pers::Testo, 60, Scr_V, Let_S},
      {22, "fs_dip_rec_tel", Tipo_Pers::Testo, 20, Scr_E, Let_N},
      {23, "fs_dip_npsf_dpt", Tipo_Pers::Testo, 16, Scr_E, Let_N},
      {24, "fs_dip_usl", Tipo_Pers::Testo, 6, Scr_E, Let_N},
      {25, "fs_dip_cod_st", Tipo_Pers::Testo, 10, Scr_E, Let_N},
      {26, "fs_dip_email", Tipo_Pers::Testo, 60, Scr_E, Let_N},
      {27, "fs_cnl_tel_coll", Tipo_Pers::Testo, 20, Scr_E, Let_N},
      {28, "fs_dip_sex", Tipo_Pers::Testo, 1, Scr_V, Let_S},
      {29, "fs_dip_cod_liq", Tipo_Pers::Testo, 6, Scr_V, Let_S},
      {30, "fs_dip_com_fis", Tipo_Pers::Testo, 6, Scr_E, Let_N},
      {31, "fs_dip_mod_pag", Tipo_Pers::Testo, 2, Scr_E, Let_N},
      {32, "fs_dip_banca", Tipo_Pers::Testo, 5, Scr_V, Let_S},
      {33, "fs_dip_age_cod_id", Tipo_Pers::Testo, 5, Scr_E, Let_N},
      {34, "fs_dip_num_c_c", Tipo_Pers::Testo, 12, Scr_E, Let_N},
      {35, "fs_dip_ib_copa", Tipo_Pers::Iban, 2, Scr_E, Let_S},
      {36, "fs_dip_uff_liq_id", Tipo_Pers::Testo, 6, Scr_E, Let_N},
      {37, "fs_dip_cod_inps", Tipo_Pers::Testo, 16, Scr_E, Let_N},
      {38, "fs_dip_cod_contr", Tipo_Pers::Testo, 4, Scr_E, Let_N},
      {39, "fs_dip_tipo_contr", Tipo_Pers::Testo, 4, Scr_E, Let_N},
      {40, "fs_dip_qual_assic", Tipo_Pers::Testo, 2, Scr_E, Let_N},
  }};
  return t;
}

// Two columns come twice: fs_scol_cat at 10 and 28, fs_scol_tpserv at 12 and 36, with different
// rules for the empty field. The 43 fields therefore give 41 distinct names, and a search by name
// finds the first place; work by position. Field 20 carries two years in one text, of which the
// row names the first column.
const Tracciato_Personale& Tracciato_Servizi() {
  static const Tracciato_Personale t{File_Servizi, "tb_per_scol", {
      {0, "fs_scol_dip_id", Tipo_Pers::Id_Origine, 0, Scr_V, Let_M},
      {1, "fd_scol_ini", Tipo_Pers::Data_Richiesta, 0, Scr_V, Let_S},
      {2, "fd_scol_end", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {3, "fd_scol_dec_eco", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {4, "fs_scol_mans", Tipo_Pers::Testo, 2, Scr_E, Let_S},
      {5, "fn_scol_ore_cont", Tipo_Pers::Decimale_Punto, 0, Scr_V, Let_S},
      {6, "fn_scol_ore_comp", Tipo_Pers::Decimale_Punto, 0, Scr_V, Let_S},
      {7, "fi_scol_ptime", Tipo_Pers::Intero, 0, Scr_E, Let_N},
      {8, "fs_scol_catted", Tipo_Pers::Testo, 1, Scr_V, Let_S},
      {9, "fs_scol_sc_serv", Tipo_Pers::Testo, 10, Scr_V, Let_S},
      {10, "fs_scol_cat", Tipo_Pers::Testo, 3, Scr_V, Let_S},
      {11, "fs_scol_autn", Tipo_Pers::Testo, 6, Scr_E, Let_N},
      {12, "fs_scol_tpserv", Tipo_Pers::Testo, 2, Scr_E, Let_N},
      {13, "fs_scol_tpatt", Tipo_Pers::Testo, 2, Scr_E, Let_N},
      {14, "fs_scol_tposto", Tipo_Pers::Testo, 2, Scr_E, Let_N},
      {15, "fs_scol_doc_ata", Tipo_Pers::Testo, 1, Scr_V, Let_S},
      {16, "fs_scol_liv", Tipo_Pers::Testo, 4, Scr_V, Let_S},
      {17, "fs_scol_pag", Tipo_Pers::Testo, 5, Scr_V, Let_S},
      {18, "fs_scol_sit_prev", Tipo_Pers::Testo, 2, Scr_E, Let_N},
      {19, "fs_scol_note", Tipo_Pers::Testo, 250, Scr_V, Let_S},
      {20, "fs_scol_anno1", Tipo_Pers::Anni, 4, Scr_E, Let_N},
      {21, "fs_scol_prot_cont", Tipo_Pers::Testo, 10, Scr_E, Let_S},
      {22, "fd_scol_dt_prot", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {23, "fn_scol_stip_l", Tipo_Pers::Decimale_Punto, 0, Scr_E, Let_S},
      {24, "fn_scol_iis_l", Tipo_Pers::Decimale_Punto, 0, Scr_E, Let_S},
      {25, "fs_scol_sostit", Tipo_Pers::Testo, 60, Scr_E, Let_N},
      {26, "fs_scol_motivo", Tipo_Pers::Testo, 60, Scr_E, Let_S},
      {27, "fi_scol_n_cont", Tipo_Pers::Valore_Numerico, 0, Scr_E, Let_S},
      {28, "fs_scol_cat", Tipo_Pers::Testo, 3, Scr_E, Let_N},
      {29, "fs_scol_tab_assen", Tipo_Pers::Testo, 10, Scr_E, Let_N},
      {30, "fd_scol_dt_cont", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {31, "fd_scol_dt_pres", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {32, "fi_scol_18mi", Tipo_Pers::Valore_Numerico, 0, Scr_E, Let_S},
      {33, "fi_scol_24mi", Tipo_Pers::Valore_Numerico, 0, Scr_E, Let_S},
      {34, "fi_scol_25mi", Tipo_Pers::Valore_Numerico, 0, Scr_E, Let_S},
      {35, "fs_scol_tipo", Tipo_Pers::Testo, 2, Scr_E, Let_N},
      {36, "fs_scol_tpserv", Tipo_Pers::Testo, 2, Scr_E, Let_S},
      {37, "fs_scol_clcon", Tipo_Pers::Testo, 6, Scr_E, Let_N},
      {38, "fs_scol_cat_con", Tipo_Pers::Testo, 6, Scr_E, Let_N},
      {39, "fs_scol_titolare", Tipo_Pers::Testo, 1, Scr_E, Let_N},
      {40, "fs_scol_st_cser", Tipo_Pers::Testo, 2, Scr_E, Let_N},
      {41, "fs_scol_ord_sc", Tipo_Pers::Testo, 2, Scr_E, Let_N},
      {42, "fs_scol_pensione", Tipo_Pers::Testo, 1, Scr_E, Let_N},
  }};
  return t;
}

// Here the decimals are written with a comma ("18,5"), in the services with a point ("18.5"), so
// the two types cannot be merged. The end date at position 2 may be empty when read, yet a Null in
// it is reported when written, because its rule is Scr_V.
const Tracciato_Personale& Tracciato_Assenze() {
  static const Tracciato_Personale t{File_Assenze, "tb_per_assdip", {
      {0, "fs_assdip_dip_id", Tipo_Pers::Id_Origine, 0, Scr_V, Let_M},
      {1, "fd_assdip_dt_ini", Tipo_Pers::Data_Richiesta, 0, Scr_V, Let_S},
      {2, "fd_assdip_dt_end", Tipo_Pers::Data, 0, Scr_V, Let_S},
      {3, "fs_assdip_assen", Tipo_Pers::Testo, 10, Scr_V, Let_S},
      {4, "fi_assdip_gg1", Tipo_Pers::Intero, 0, Scr_V, Let_S},
      {5, "fn_assdip_perc1", Tipo_Pers::Decimale_Virgola, 0, Scr_V, Let_S},
      {6, "fi_assdip_gg2", Tipo_Pers::Intero, 0, Scr_V, Let_S},
      {7, "fn_assdip_perc2", Tipo_Pers::Decimale_Virgola, 0, Scr_V, Let_S},
      {8, "fi_assdip_gg3", Tipo_Pers::Intero, 0, Scr_V, Let_S},
      {9, "fn_assdip_perc3", Tipo_Pers::Decimale_Virgola, 0, Scr_V, Let_S},
      {10, "fi_assdip_dec_num", Tipo_Pers::Intero, 0, Scr_E, Let_N},
      {11, "fs_assdip_prot", Tipo_Pers::Testo, 10, Scr_V, Let_S},
      {12, "fd_assdip_prot_dt", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {13, "fd_assdip_dt_rich", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {14, "fi_assdip_inv_rag", Tipo_Pers::Intero, 0, Scr_V, Let_S},
      {15, "fi_assdip_comp_acc", Tipo_Pers::Intero, 0, Scr_V, Let_S},
      {16, "fs_assdip_rag_prot", Tipo_Pers::Testo, 10, Scr_E, Let_N},
      {17, "fd_assdip_rag_dt", Tipo_Pers::Data, 0, Scr_E, Let_N},
      {18, "fs_assdip_note", Tipo_Pers::Testo, 250, Scr_V, Let_S},
      {19, "fs_assdip_motivo", Tipo_Pers::Testo, 60, Scr_E, Let_N},
      {20, "fs_assdip_tot_ass", Tipo_Pers::Testo, 10, Scr_V, Let_S},
  }};
  return t;
}

// There is no error for an unknown number: 0 or 7 gives the personal layout just as File_Anagrafe
// does.
const Tracciato_Personale& Tracciato_Del_File(int file) {
  switch (file) {
    case File_Servizi: return Tracciato_Servizi();
    case File_Assenze: return Tracciato_Assenze();
    default: return Tracciato_Anagrafe();
  }
}

// The entry at index i belongs to campi[i]. As positions run from 0 without gaps, the index is
// also the field's position in the line.
const QStringList& Colonne_Del_Tracciato(const Tracciato_Personale& tracciato) {
  static const auto nomi = [](const Tracciato_Personale& t) {
    QStringList n;
    for (const Campo_Personale& c : t.campi) n << QString::fromLatin1(c.colonna);
    return n;
  };
  // The first call builds all three lists, whichever layout was asked for; later calls just
  // compare addresses.
  static const QStringList anagrafe = nomi(Tracciato_Anagrafe());
  static const QStringList servizi = nomi(Tracciato_Servizi());
  static const QStringList assenze = nomi(Tracciato_Assenze());
  // It is the address that counts, not the content: a copy of the personal layout fails the three
  // tests and takes the slower way below, with the same names as result.
  if (&tracciato == &Tracciato_Anagrafe()) return anagrafe;
  if (&tracciato == &Tracciato_Servizi()) return servizi;
  if (&tracciato == &Tracciato_Assenze()) return assenze;
  // Another layout (a test's own) is named afresh.
  thread_local QStringList altro;
  // There is one slot per thread, and each call that gets this far refills it. A reference kept
  // from layout A shows the names of layout B after a call for B, so copy the list if it must
  // outlast the next call.
  altro = nomi(tracciato);
  return altro;
}

// The part indexes the array directly, so the caller must keep it within 0 to 2. Part 0 gives
// "fs_dip_ib_copa", the same name that field 35 has in its row.
const QString& Colonna_Iban(int parte) {
  static const QString nomi[3] = {QString::fromLatin1(Colonne_Iban[0]), QString::fromLatin1(Colonne_Iban[1]),
                                  QString::fromLatin1(Colonne_Iban[2])};
  return nomi[parte];
}

// As for the IBAN, the index must be in range: 0 gives "fs_scol_anno1", the column named by field
// 20, and 1 gives "fs_scol_anno2".
const QString& Colonna_Anni(int anno) {
  static const QString nomi[2] = {QString::fromLatin1(Colonne_Anni[0]), QString::fromLatin1(Colonne_Anni[1])};
  return nomi[anno];
}

}  // namespace exchange::staff
