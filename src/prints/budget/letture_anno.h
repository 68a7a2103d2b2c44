#pragma once

#include <QString>

#include <array>

namespace prints::budget::letture_anno {

// The reads of a run that a record of the print would otherwise make one by one, each made once
// for the year typed (its only parameter). A read of rows gives, in its first fields, the key of
// the record that the row belongs to, its text parts in capitals (see Chiave_Maiuscola), so that
// the rows that record's own read finds (the same comparisons, without regard to case) share it;
// then the row's fields, the rows of a record together and in the order its own read gives them. A
// read of records names, in the same way, every record of the year that a read of rows can answer
// for: one it names and the rows do not has no rows.

// The key columns of a commitment and of an assessment.
inline constexpr std::array<const char*, 5> Chiave_Impegno{"fs_imp_sc", "fs_imp_anno", "fi_imp_num",
                                                           "fi_imp_prgcnt", "fs_imp_annoc"};
inline constexpr std::array<const char*, 5> Chiave_Accertamento{"fs_acc_sc", "fs_acc_anno", "fi_acc_num",
                                                                "fi_acc_prgcnt", "fs_acc_annoc"};

// Every commitment, every assessment of the year.
QString Impegni();
QString Accertamenti();
// The account rows of each commitment (tb_cnt_ipc), by project and account.
QString Righe_Impegni();
// The payment orders of each commitment (tb_cnt_ord_pag), by number.
QString Mandati_Impegni();
// The residue variations of each commitment (tb_cnt_varimp), by amount.
QString Variazioni_Impegni();
// The account rows of the payment orders of the year (tb_cnt_pcp), keyed by the order's school,
// year, number and progressive, then the project letter and number, aggregate, item and sub-item,
// the texts in capitals (see Chiave_Maiuscola): every row the order of a record printed can have,
// so that a key not named has no row.
QString Righe_Mandati();
// A text part of a key as Righe_Mandati gives it: its letters a to z in capitals.
QString Chiave_Maiuscola(QString testo);
// The collection orders of each assessment (tb_cnt_ris), by number.
QString Reversali_Accertamenti();
// The residue variations of each assessment (tb_cnt_varac), by amount.
QString Variazioni_Accertamenti();

}  // namespace prints::budget::letture_anno
