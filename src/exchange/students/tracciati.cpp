/*
 * Holds the layouts of the three record files as tables and checks a line against one of them.
 * Each table is built on the first call of its function and then shared by reference by later
 * callers. Verifica_Riga walks the rows of the table it is given and picks the check from the kind
 * in each row, so a changed width or kind in a table changes what is accepted without touching the
 * checking code. The header file has a name here but no layout.
 */
#include "exchange/students/tracciati.h"

#include "exchange/importazione.h"

namespace exchange::students {

QString Nome_File_Scambio(int indice) {
  switch (indice) {
    case File_Alunni: return QStringLiteral("Ana_Alu.txt");
    case File_Tutori: return QStringLiteral("Ana_Gen.txt");
    case File_Curricoli: return QStringLiteral("Cur_Alu.txt");
    case File_Testata: return QStringLiteral("Testata.txt");
    // Index 0 and any index past 4 end here with a null string, so a caller that loops over the
    // set must stay between File_Alunni and File_Testata to get a usable name.
    default: return QString();
  }
}

// A field is identified by its position, not by its column: positions 9 and 15 both name
// fs_comuni_desc of tb_usr_comuni, one for each of two places, so a search by table and column
// would find two rows.
const Tracciato& Tracciato_Alunni() {
  // Numbered from 1, so 35 fields run from 1 to 35. The count is written by hand beside the rows
  // and nothing here derives one from the other: a field added at the end needs both its row and a
  // higher count.
  static const Tracciato t{File_Alunni, 35, 1, {
      {1, "tb_alu_alunni", "fs_alu_cf", Tipo_Campo::Codice_Fiscale, 16},
      {2, "", "", Tipo_Campo::Libero, 0},
      {3, "tb_alu_alunni", "fs_alu_cogn", Tipo_Campo::Testo, 40},
      {4, "tb_alu_alunni", "fs_alu_nome", Tipo_Campo::Testo, 40},
      {5, "tb_alu_alunni", "fs_alu_sex", Tipo_Campo::Testo, 1},
      {6, "", "", Tipo_Campo::Libero, 0},
      {7, "tb_alu_alunni", "fs_alu_cn_id", Tipo_Campo::Testo, 6},
      {8, "", "", Tipo_Campo::Libero, 0},
      {9, "tb_usr_comuni", "fs_comuni_desc", Tipo_Campo::Testo, 60},
      {10, "tb_alu_alunni", "fd_alu_dtn", Tipo_Campo::Data, 0},
      {11, "tb_alu_alunni", "fs_alu_citt_id", Tipo_Campo::Testo, 4},
      {12, "tb_alu_alunni", "fs_alu_st_civ", Tipo_Campo::Testo, 1},
      {13, "tb_alu_alunni", "fs_alu_com_id", Tipo_Campo::Testo, 6},
      {14, "", "", Tipo_Campo::Libero, 0},
      {15, "tb_usr_comuni", "fs_comuni_desc", Tipo_Campo::Testo, 60},
      {16, "tb_alu_alunni", "fs_alu_cap", Tipo_Campo::Testo, 5},
      {17, "", "", Tipo_Campo::Libero, 0},
      {18, "tb_alu_alunni", "fs_alu_indi", Tipo_Campo::Testo, 60},
      {19, "tb_alu_alunni", "fs_alu_fraz_id", Tipo_Campo::Testo, 6},
      {20, "tb_usr_fraz", "fs_fraz_desc", Tipo_Campo::Testo, 60},
      {21, "tb_alu_alunni", "fs_alu_tel", Tipo_Campo::Testo, 20},
      {22, "tb_alu_alunni", "fs_alu_tel2", Tipo_Campo::Testo, 20},
      {23, "tb_alu_alunni", "fs_alu_email", Tipo_Campo::Testo, 60},
      {24, "tb_alu_alunni", "fs_alu_gn_id", Tipo_Campo::Testo, 2},
      {25, "tb_alu_alunni", "fs_alu_annot", Tipo_Campo::Testo, 254},
      {26, "tb_alu_alunni", "fs_alu_medico", Tipo_Campo::Testo, 40},
      {27, "tb_alu_alunni", "fs_alu_tel_med", Tipo_Campo::Testo, 20},
      {28, "tb_alu_alunni", "fs_alu_int_ali", Tipo_Campo::Testo, 60},
      {29, "tb_alu_alunni", "fs_alu_all_fmc", Tipo_Campo::Testo, 60},
      {30, "tb_alu_alunni", "fs_alu_asl_id", Tipo_Campo::Testo, 6},
      {31, "", "", Tipo_Campo::Libero, 0},
      {32, "tb_alu_alunni", "fs_alu_grs", Tipo_Campo::Testo, 2},
      {33, "tb_alu_alunni", "fs_alu_rh", Tipo_Campo::Testo, 1},
      {34, "tb_alu_alunni", "fs_alu_stato_id", Tipo_Campo::Testo, 4},
      {35, "tb_alu_alunni", "fs_alu_stato_sogei", Tipo_Campo::Testo, 3},
  }};
  return t;
}

// Here the numbering starts at 0, so 23 fields end at position 22. That last one is the only
// Legame row of the three layouts; it has no table or column because it holds several values in
// one field.
const Tracciato& Tracciato_Tutori() {
  static const Tracciato t{File_Tutori, 23, 0, {
      {0, "", "", Tipo_Campo::Libero, 0},
      {1, "tb_alu_tut", "fs_tut_cf", Tipo_Campo::Codice_Fiscale, 16},
      {2, "tb_alu_tut", "fs_tut_cogn", Tipo_Campo::Testo, 40},
      {3, "tb_alu_tut", "fs_tut_nome", Tipo_Campo::Testo, 40},
      {4, "tb_alu_tut", "fs_tut_sex", Tipo_Campo::Testo, 1},
      {5, "tb_alu_tut", "fs_tut_cn_id", Tipo_Campo::Testo, 6},
      {6, "", "", Tipo_Campo::Libero, 0},
      {7, "tb_usr_comuni", "fs_comuni_desc", Tipo_Campo::Testo, 60},
      {8, "tb_alu_tut", "fd_tut_dtn", Tipo_Campo::Data, 0},
      {9, "tb_alu_tut", "fs_tut_citt_id", Tipo_Campo::Testo, 4},
      {10, "tb_alu_tut", "fs_tut_com_id", Tipo_Campo::Testo, 6},
      {11, "", "", Tipo_Campo::Libero, 0},
      {12, "tb_usr_comuni", "fs_comuni_desc", Tipo_Campo::Testo, 60},
      {13, "tb_alu_tut", "fs_tut_indi", Tipo_Campo::Testo, 60},
      {14, "tb_alu_tut", "fs_tut_fraz_id", Tipo_Campo::Testo, 6},
      {15, "tb_usr_fraz", "fs_fraz_desc", Tipo_Campo::Testo, 60},
      {16, "tb_alu_tut", "fs_tut_tel", Tipo_Campo::Testo, 20},
      {17, "tb_alu_tut", "fs_tut_titstd_id", Tipo_Campo::Testo, 2},
      {18, "tb_alu_tut", "fs_tut_pr1_id", Tipo_Campo::Testo, 2},
      {19, "tb_alu_tut", "fs_tut_pr2_id", Tipo_Campo::Testo, 2},
      {20, "tb_alu_tut", "fs_tut_email", Tipo_Campo::Testo, 60},
      {21, "tb_alu_tut", "fs_tut_viv", Tipo_Campo::Testo, 1},
      {22, "", "", Tipo_Campo::Legame, 0},
  }};
  return t;
}

// Also numbered from 0: 50 fields, the last at 49. Inserting a field in the middle shifts the
// number of each row after it, and the numbers must go on matching the order in which the line is
// written.
const Tracciato& Tracciato_Curricoli() {
  static const Tracciato t{File_Curricoli, 50, 0, {
      {0, "", "", Tipo_Campo::Libero, 0},
      {1, "tb_alu_sit", "fs_sit_as", Tipo_Campo::Testo, 4},
      {2, "tb_alu_sit", "fi_sit_cso_anno", Tipo_Campo::Numero, 0},
      {3, "tb_alu_sit", "fs_sit_sez", Tipo_Campo::Testo, 4},
      {4, "tb_alu_sit", "fi_sit_vltiscr", Tipo_Campo::Numero, 0},
      {5, "tb_alu_sit", "fd_sit_dt_iscr", Tipo_Campo::Data, 0},
      {6, "tb_alu_sit", "fs_sit_fdi_id", Tipo_Campo::Testo, 4},
      {7, "", "", Tipo_Campo::Libero, 0},
      {8, "tb_alu_sit", "fs_sit_cso_id", Tipo_Campo::Testo, 4},
      {9, "tb_alu_sit", "fs_sit_esfin_id", Tipo_Campo::Testo, 3},
      {10, "tb_alu_sit", "fs_sit_giud_id", Tipo_Campo::Testo, 4},
      {11, "tb_alu_sit", "fs_sit_flg_Priv", Tipo_Campo::Testo, 1},
      {12, "tb_alu_sit", "fi_sit_cr_sco", Tipo_Campo::Numero, 0},
      {13, "tb_alu_sit", "fs_sit_cr_fmt", Tipo_Campo::Testo, 60},
      {14, "tb_alu_sit", "fs_sit_eso_01_id", Tipo_Campo::Testo, 10},
      {15, "tb_alu_sit", "fs_sit_teso1", Tipo_Campo::Testo, 1},
      {16, "tb_alu_sit", "fs_sit_malt_1", Tipo_Campo::Testo, 10},
      {17, "tb_alu_sit", "fs_sit_malt_2", Tipo_Campo::Testo, 10},
      {18, "tb_alu_sit", "fs_sit_teso2", Tipo_Campo::Testo, 1},
      {19, "tb_alu_sit", "fs_sit_malt_3", Tipo_Campo::Testo, 10},
      {20, "tb_alu_sit", "fs_sit_teso3", Tipo_Campo::Testo, 1},
      {21, "tb_alu_sit", "fs_sit_cla_id", Tipo_Campo::Testo, 10},
      {22, "tb_alu_sit", "fs_sit_flg_ass", Tipo_Campo::Testo, 1},
      {23, "tb_alu_sit", "fs_sit_flg_gs", Tipo_Campo::Testo, 1},
      {24, "tb_alu_sit", "fs_sit_flg_me", Tipo_Campo::Testo, 1},
      {25, "tb_alu_sit", "fs_sit_flg_act", Tipo_Campo::Testo, 1},
      {26, "tb_alu_sit", "fs_sit_gruppo", Tipo_Campo::Testo, 3},
      {27, "tb_alu_sit", "fs_sit_note", Tipo_Campo::Testo, 254},
      {28, "tb_alu_sit", "fs_sit_stax_id", Tipo_Campo::Testo, 4},
      {29, "tb_alu_sit", "fs_sit_etax_id", Tipo_Campo::Testo, 4},
      {30, "tb_alu_sit", "fs_sit_ofmt_id", Tipo_Campo::Testo, 2},
      {31, "tb_alu_sit", "fd_sit_dt_trasf", Tipo_Campo::Data, 0},
      {32, "tb_alu_sit", "fs_sit_flg_trasf", Tipo_Campo::Testo, 1},
      {33, "tb_alu_sit", "fs_sit_sc_trasf", Tipo_Campo::Testo, 10},
      {34, "tb_alu_sit", "fs_sit_flg_dme", Tipo_Campo::Testo, 1},
      {35, "tb_alu_sit", "fs_sit_pre_scu", Tipo_Campo::Testo, 1},
      {36, "tb_alu_sit", "fs_sit_post_scu", Tipo_Campo::Testo, 1},
      {37, "tb_alu_sit", "fs_sit_ose_id", Tipo_Campo::Testo, 3},
      {38, "tb_alu_sit", "fi_sit_ore_set", Tipo_Campo::Numero, 0},
      {39, "tb_alu_sit", "fs_sit_mtra1_id", Tipo_Campo::Testo, 4},
      {40, "tb_alu_sit", "fs_sit_mtra2_id", Tipo_Campo::Testo, 4},
      {41, "tb_alu_sit", "fs_sit_att1", Tipo_Campo::Testo, 10},
      {42, "tb_alu_sit", "fs_sit_att2", Tipo_Campo::Testo, 10},
      {43, "tb_alu_sit", "fs_sit_att3", Tipo_Campo::Testo, 10},
      {44, "tb_alu_sit", "fs_sit_att4", Tipo_Campo::Testo, 10},
      {45, "tb_alu_sit", "fs_sit_att5", Tipo_Campo::Testo, 10},
      {46, "tb_alu_sit", "fs_sit_att6", Tipo_Campo::Testo, 10},
      {47, "tb_alu_sit", "fs_sit_att7", Tipo_Campo::Testo, 10},
      {48, "tb_alu_sit", "fs_sit_att8", Tipo_Campo::Testo, 10},
      {49, "tb_alu_cso", "fs_cso_desc", Tipo_Campo::Testo, 60},
  }};
  return t;
}

// The rows are checked in table order, which is ascending by position, so when several fields are
// bad the refusal names the first of them and the later ones are not looked at. A return without
// an exception means that each row passed.
void Verifica_Riga(const Lettore_Righe& lettore, const Tracciato& tracciato) {
  // The first number goes along with the count so that the positions of the table can be used as
  // they stand: position 1 is the first field of a student line, but the second field of a tutor
  // line.
  const Campi_Riga campi(lettore, Br, tracciato.campi, tracciato.primo);
  for (const Campo_Tracciato& c : tracciato.posizioni) {
    switch (c.tipo) {
      // Accepted here whatever it holds. The row stays in the table all the same, so that the
      // positions run without a gap.
      case Tipo_Campo::Libero: break;
      case Tipo_Campo::Testo: campi.testo(c.posizione, c.larghezza); break;
      // The width of the row is not passed on for dates, nor for numbers below, so the 0 written
      // in those rows is not a limit of zero characters.
      case Tipo_Campo::Data: campi.data(c.posizione); break;
      case Tipo_Campo::Numero: campi.numero(c.posizione); break;
      // A kind apart from Testo because an empty code is refused, while an empty text passes. It
      // is used at position 1 of both the student and the tutor layout.
      case Tipo_Campo::Codice_Fiscale: campi.codiceFiscale(c.posizione, c.larghezza); break;
      case Tipo_Campo::Legame: {
        const QString& t = campi.testo(c.posizione);
        // Only the first character is checked: "1xyz" passes, "x1yz" is refused, and an empty
        // field passes. The emptiness test must come first, since t[0] needs at least one
        // character. The comparison with '0' and '9' admits just the ten ASCII digits, where
        // QChar::isDigit would also take digits of other scripts.
        if (!t.isEmpty() && (t[0] < QLatin1Char('0') || t[0] > QLatin1Char('9')))
          lettore.rifiuta(c.posizione, Motivo_Numero(t));
        break;
      }
    }
  }
}

}  // namespace exchange::students
