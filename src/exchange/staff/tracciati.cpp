#include "exchange/staff/tracciati.h"

namespace exchange::staff {

QString Nome_File_Personale(int file) {
  switch (file) {
    case File_Anagrafe: return QStringLiteral("Ana_Dip.txt");
    case File_Servizi: return QStringLiteral("Ser_Dip.txt");
    case File_Assenze: return QStringLiteral("Ass_Dip.txt");
    default: return QString();
  }
}

namespace {

using T = Tipo_Campo;
constexpr Scrittura V = Scrittura::Valore;
constexpr Scrittura E = Scrittura::Valore_O_Vuoto;
constexpr Lettura S = Lettura::Sempre;
constexpr Lettura N = Lettura::Se_Non_Vuoto;
constexpr Lettura M = Lettura::Mai;

}  // namespace

const Tracciato_Personale& Tracciato_Anagrafe() {
  static const Tracciato_Personale t{File_Anagrafe, "tb_cnl_dip", {
      {0, "fs_dip_cod_fisc", T::Codice_Fiscale, 16, V, S},
      {1, "fs_dip_id", T::Id_Origine, 0, V, M},
      {2, "fs_dip_cogn", T::Testo, 40, V, S},
      {3, "fs_dip_nome", T::Testo, 40, V, S},
      {4, "fs_dip_doc_ata", T::Testo, 1, V, S},
      {5, "fs_dip_estr_amm", T::Testo, 1, V, S},
      {6, "fs_dip_sosp", T::Testo, 1, V, S},
      {7, "fs_dip_cnasc_id", T::Testo, 6, V, S},
      {8, "fs_cnl_email_coll", T::Testo, 60, E, N},
      {9, "fd_dip_dnasc", T::Data, 0, E, N},
      {10, "fs_dip_st_civ", T::Testo, 1, V, S},
      {11, "fs_dip_res_comune", T::Testo, 6, V, S},
      {12, "fs_dip_sosp_retr", T::Testo, 2, V, S},
      {13, "fs_dip_res_cap", T::Testo, 5, V, S},
      {14, "fs_dip_res_fraz", T::Testo, 6, E, N},
      {15, "fs_dip_res_via", T::Testo, 60, V, S},
      {16, "fs_dip_res_tel", T::Testo, 20, V, S},
      {17, "fs_dip_rec_comune", T::Testo, 6, V, S},
      {18, "fs_dip_bic", T::Testo, 11, E, N},
      {19, "fs_dip_rec_cap", T::Testo, 5, V, S},
      {20, "fs_dip_rec_fraz", T::Testo, 6, E, N},
      {21, "fs_dip_rec_via", T::Testo, 60, V, S},
      {22, "fs_dip_rec_tel", T::Testo, 20, E, N},
      {23, "fs_dip_npsf_dpt", T::Testo, 16, E, N},
      {24, "fs_dip_usl", T::Testo, 6, E, N},
      {25, "fs_dip_cod_st", T::Testo, 10, E, N},
      {26, "fs_dip_email", T::Testo, 60, E, N},
      {27, "fs_cnl_tel_coll", T::Testo, 20, E, N},
      {28, "fs_dip_sex", T::Testo, 1, V, S},
      {29, "fs_dip_cod_liq", T::Testo, 6, V, S},
      {30, "fs_dip_com_fis", T::Testo, 6, E, N},
      {31, "fs_dip_mod_pag", T::Testo, 2, E, N},
      {32, "fs_dip_banca", T::Testo, 5, V, S},
      {33, "fs_dip_age_cod_id", T::Testo, 5, E, N},
      {34, "fs_dip_num_c_c", T::Testo, 12, E, N},
      {35, "fs_dip_ib_copa", T::Iban, 2, E, S},
      {36, "fs_dip_uff_liq_id", T::Testo, 6, E, N},
      {37, "fs_dip_cod_inps", T::Testo, 16, E, N},
      {38, "fs_dip_cod_contr", T::Testo, 4, E, N},
      {39, "fs_dip_tipo_contr", T::Testo, 4, E, N},
      {40, "fs_dip_qual_assic", T::Testo, 2, E, N},
  }};
  return t;
}

const Tracciato_Personale& Tracciato_Servizi() {
  static const Tracciato_Personale t{File_Servizi, "tb_per_scol", {
      {0, "fs_scol_dip_id", T::Id_Origine, 0, V, M},
      {1, "fd_scol_ini", T::Data_Richiesta, 0, V, S},
      {2, "fd_scol_end", T::Data, 0, E, N},
      {3, "fd_scol_dec_eco", T::Data, 0, E, N},
      {4, "fs_scol_mans", T::Testo, 2, E, S},
      {5, "fn_scol_ore_cont", T::Decimale_Punto, 0, V, S},
      {6, "fn_scol_ore_comp", T::Decimale_Punto, 0, V, S},
      {7, "fi_scol_ptime", T::Intero, 0, E, N},
      {8, "fs_scol_catted", T::Testo, 1, V, S},
      {9, "fs_scol_sc_serv", T::Testo, 10, V, S},
      {10, "fs_scol_cat", T::Testo, 3, V, S},
      {11, "fs_scol_autn", T::Testo, 6, E, N},
      {12, "fs_scol_tpserv", T::Testo, 2, E, N},
      {13, "fs_scol_tpatt", T::Testo, 2, E, N},
      {14, "fs_scol_tposto", T::Testo, 2, E, N},
      {15, "fs_scol_doc_ata", T::Testo, 1, V, S},
      {16, "fs_scol_liv", T::Testo, 4, V, S},
      {17, "fs_scol_pag", T::Testo, 5, V, S},
      {18, "fs_scol_sit_prev", T::Testo, 2, E, N},
      {19, "fs_scol_note", T::Testo, 250, V, S},
      {20, "fs_scol_anno1", T::Anni, 4, E, N},
      {21, "fs_scol_prot_cont", T::Testo, 10, E, S},
      {22, "fd_scol_dt_prot", T::Data, 0, E, N},
      {23, "fn_scol_stip_l", T::Decimale_Punto, 0, E, S},
      {24, "fn_scol_iis_l", T::Decimale_Punto, 0, E, S},
      {25, "fs_scol_sostit", T::Testo, 60, E, N},
      {26, "fs_scol_motivo", T::Testo, 60, E, S},
      {27, "fi_scol_n_cont", T::Valore_Numerico, 0, E, S},
      {28, "fs_scol_cat", T::Testo, 3, E, N},
      {29, "fs_scol_tab_assen", T::Testo, 10, E, N},
      {30, "fd_scol_dt_cont", T::Data, 0, E, N},
      {31, "fd_scol_dt_pres", T::Data, 0, E, N},
      {32, "fi_scol_18mi", T::Valore_Numerico, 0, E, S},
      {33, "fi_scol_24mi", T::Valore_Numerico, 0, E, S},
      {34, "fi_scol_25mi", T::Valore_Numerico, 0, E, S},
      {35, "fs_scol_tipo", T::Testo, 2, E, N},
      {36, "fs_scol_tpserv", T::Testo, 2, E, S},
      {37, "fs_scol_clcon", T::Testo, 6, E, N},
      {38, "fs_scol_cat_con", T::Testo, 6, E, N},
      {39, "fs_scol_titolare", T::Testo, 1, E, N},
      {40, "fs_scol_st_cser", T::Testo, 2, E, N},
      {41, "fs_scol_ord_sc", T::Testo, 2, E, N},
      {42, "fs_scol_pensione", T::Testo, 1, E, N},
  }};
  return t;
}

const Tracciato_Personale& Tracciato_Assenze() {
  static const Tracciato_Personale t{File_Assenze, "tb_per_assdip", {
      {0, "fs_assdip_dip_id", T::Id_Origine, 0, V, M},
      {1, "fd_assdip_dt_ini", T::Data_Richiesta, 0, V, S},
      {2, "fd_assdip_dt_end", T::Data, 0, V, S},
      {3, "fs_assdip_assen", T::Testo, 10, V, S},
      {4, "fi_assdip_gg1", T::Intero, 0, V, S},
      {5, "fn_assdip_perc1", T::Decimale_Virgola, 0, V, S},
      {6, "fi_assdip_gg2", T::Intero, 0, V, S},
      {7, "fn_assdip_perc2", T::Decimale_Virgola, 0, V, S},
      {8, "fi_assdip_gg3", T::Intero, 0, V, S},
      {9, "fn_assdip_perc3", T::Decimale_Virgola, 0, V, S},
      {10, "fi_assdip_dec_num", T::Intero, 0, E, N},
      {11, "fs_assdip_prot", T::Testo, 10, V, S},
      {12, "fd_assdip_prot_dt", T::Data, 0, E, N},
      {13, "fd_assdip_dt_rich", T::Data, 0, E, N},
      {14, "fi_assdip_inv_rag", T::Intero, 0, V, S},
      {15, "fi_assdip_comp_acc", T::Intero, 0, V, S},
      {16, "fs_assdip_rag_prot", T::Testo, 10, E, N},
      {17, "fd_assdip_rag_dt", T::Data, 0, E, N},
      {18, "fs_assdip_note", T::Testo, 250, V, S},
      {19, "fs_assdip_motivo", T::Testo, 60, E, N},
      {20, "fs_assdip_tot_ass", T::Testo, 10, V, S},
  }};
  return t;
}

const Tracciato_Personale& Tracciato_Del_File(int file) {
  switch (file) {
    case File_Servizi: return Tracciato_Servizi();
    case File_Assenze: return Tracciato_Assenze();
    default: return Tracciato_Anagrafe();
  }
}

}  // namespace exchange::staff
