// The textbook area of the demo: the seat's adoptions reach the vouchers of its classes.

#include "prova_finestra_libri.h"

namespace prova_libri {

namespace {

voved::OpzioniDemo conLibri() {
  voved::OpzioniDemo o;
  o.libriTesto = true;
  return o;
}

}  // namespace

class DemoLibri : public support::TestConAmbiente {
 protected:
  // The option goes through the base constructor, so it is set before SetUp and the test body run.
  DemoLibri() : support::TestConAmbiente(conLibri()) {}
  void SetUp() override {
    // The printer choice and the temporary folder are written to the ini files here, before a test
    // opens the window.
    platform::ini::writeString(prova.localIni(), output::Sezione_Scelta_Stampante, output::Chiave_Stampante,
                               output::Sezione_Stampante(host().printer().current()));
    const QString temp = prova.cartella() + QStringLiteral("/temp");
    QDir().mkpath(temp);
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("AMBIENTE"),
                               QStringLiteral("PATH_FILE_TEMP"), temp);
  }
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    // An empty result gives an invalid QVariant, whose toInt() is 0; a missing row and a stored
    // zero therefore look alike to the callers.
    platform::db::Recordset rs = ambiente().connessione().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  QVLISTLI& apri() {
    auto form = std::make_unique<QVLISTLI>(ambiente());
    // The reference is taken before the pointer is moved: the move hands over ownership but leaves
    // the window at the same address.
    QVLISTLI& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  QStringList video(QVLISTLI& f, const QString& classe) {
    // The loop does not stop at the first match, so the last row starting with `classe` stays
    // selected; with no match the selection is left as it was.
    for (int i = 0; i < f.Classe_Sel.listCount(); ++i)
      if (f.Classe_Sel.list(i).startsWith(classe)) f.Classe_Sel.setListIndex(i);
    EXPECT_TRUE(f.dstampa(1).click());
    EXPECT_TRUE(f.CmdOk.click());
    return support::chiudiVideo(host());
  }
};

TEST_F(DemoLibri, LeAdozioniDellaSede) {
  // The counters stand behind the highest ids in use; the other schools have no book counter.
  EXPECT_LT(
      valore(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_id = 'tb_bib_aut'")).toInt(),
      valore(QStringLiteral("SELECT MAX(fn_aut_id) FROM tb_bib_aut")).toInt());
  EXPECT_LT(
      valore(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_id = 'tb_bib_edit'")).toInt(),
      valore(QStringLiteral("SELECT MAX(fi_edit_id) FROM tb_bib_edit")).toInt());
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_seq WHERE fs_seq_id = 'tb_bib_pub_l'")).toInt(), 1);
  EXPECT_EQ(valore(QStringLiteral(
                       "SELECT COUNT(*) FROM tb_lts_lts WHERE fs_lts_anno = '2024' AND fs_lts_classe_id = "
                       "'MM01C1'"))
                .toInt(),
            17);

  QVLISTLI& f = apri();
  const QStringList primaA = video(f, QStringLiteral("1A"));
  ASSERT_FALSE(primaA.isEmpty());
  // The preview comes in pages of 66 lines, so the fixed indexes below are all on the first page.
  EXPECT_EQ(primaA.size() % 66, 0);
  EXPECT_TRUE(primaA[2].contains(QStringLiteral("CEDOLA LIBRARIA N. 0001/1")));
  // The first book row is at index 11 and book n at 10 + n, so the fifth is at 15.
  EXPECT_TRUE(primaA[11].startsWith(QStringLiteral("| 1|")));
  EXPECT_TRUE(primaA[15].startsWith(QStringLiteral("| 5|")));
  // A look on screen issues no number.
  EXPECT_EQ(f.N_Ultima_Ced.text().toInt(), 0);

  // Class 2A adopted nothing.
  for (int i = 0; i < f.Classe_Sel.listCount(); ++i)
    if (f.Classe_Sel.list(i).startsWith(QStringLiteral("2A"))) f.Classe_Sel.setListIndex(i);
  // The answer must be queued before the click, because the message comes up while OK is being
  // handled.
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("Per la CLasse selezionata non esisto libri di testo"));
  EXPECT_TRUE(f.CmdOk.click());

  // Class 1B adopted a religion book: its row is blank for a pupil exempted from it.
  f.St_NonObbligatori.tick();
  f.St_InPossesso.tick();
  const QStringList primaB = video(f, QStringLiteral("1B"));
  ASSERT_FALSE(primaB.isEmpty());
  int conReligione = 0;
  int senza = 0;
  // The bound keeps the inner loop inside the list: its furthest line is i + 9.
  for (qsizetype i = 0; i + 11 < primaB.size(); ++i)
    if (primaB[i].startsWith(QStringLiteral("deve ritirare"))) {
      // The six lines from the fourth to the ninth after the "deve ritirare" line are searched for
      // book rows.
      for (qsizetype r = i + 4; r < i + 10; ++r) {
        if (primaB[r].contains(QStringLiteral("RELIGIONE"))) ++conReligione;
        // An empty number column marks a row left blank.
        if (primaB[r].startsWith(QStringLiteral("|  |"))) ++senza;
      }
    }
  EXPECT_GT(conReligione, 0);
  // Both sides must agree, whichever way the demo data falls: blank rows appear exactly when an
  // active pupil of 1B has MMREL in one of the three exemption columns. A Null in those columns
  // never counts as a match.
  EXPECT_EQ(valore(QStringLiteral(
                       "SELECT COUNT(*) FROM tb_alu_sit WHERE fs_sit_sc_id = '0005' AND fs_sit_as = '2024' "
                       "AND fs_sit_cla_id = 'MM01B1' AND fs_sit_flg_act = '1' AND 'MMREL' IN "
                       "(fs_sit_eso_01_id, fs_sit_eso_02_id, fs_sit_eso_03_id)"))
                    .toInt() > 0,
            senza > 0);
}

}  // namespace prova_libri
