// The school, class and time-fraction lists of the evaluation exchange windows, on the small demo
// database.

#include "exchange/scrutiny/liste.h"
#include "platform/db/connessione.h"
#include "support/ambiente_prova.h"

#include <functional>

namespace {

namespace sc = exchange::scrutiny;
namespace mb = platform::mb;

// The list functions are called directly, without a window. The tests reshape the demo's rows with
// SQL first, then look at the entries returned and at the messages shown.
class ListeValutazioni : public support::TestConAmbiente {
 protected:
  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  // Keeps just the texts, so that the order and wording of a whole list can be compared at once.
  QStringList testi(const std::vector<sc::Voce_Frazione>& voci) {
    QStringList out;
    for (const auto& v : voci) out << v.testo;
    return out;
  }
};

TEST_F(ListeValutazioni, TheSelectedSchoolIsFoundByItsCodeElseTheFirst) {
  esegui(QStringLiteral("DELETE FROM tb_usr_user WHERE fs_user_id IN ('0002', '0005')"));
  // Schools 0001, 0003, 0004: the code 0002 is not listed, so the first entry, not the second.
  const sc::Scuole_Istituto senza = sc::Leggi_Scuole_Istituto(ambiente(), QStringLiteral("0002"));
  ASSERT_EQ(senza.voci.size(), 3u);
  EXPECT_EQ(senza.selezionata, 0);
  EXPECT_EQ(senza.voci.at(0).id, QStringLiteral("0001"));
  // The position counts the listed schools and not their codes: 0004 is third after 0001 and 0003,
  // which gives index 2.
  const sc::Scuole_Istituto con = sc::Leggi_Scuole_Istituto(ambiente(), QStringLiteral("0004"));
  EXPECT_EQ(con.selezionata, 2);
  EXPECT_TRUE(con.voci.at(2).testo.startsWith(QStringLiteral("0004 - "))) << con.voci.at(2).testo.toStdString();
  esegui(QStringLiteral("DELETE FROM tb_usr_user"));
  const sc::Scuole_Istituto vuota = sc::Leggi_Scuole_Istituto(ambiente(), QStringLiteral("0001"));
  EXPECT_TRUE(vuota.voci.empty());
  // With no school at all the selected index is -1, so a caller must check it before using it on
  // the list.
  EXPECT_EQ(vuota.selezionata, -1);
}

TEST_F(ListeValutazioni, TheTaxCodeComesFromTheFirstSchoolThatHasOne) {
  esegui(QStringLiteral("DELETE FROM tb_usr_user WHERE fs_user_id > '0002'"));
  // Two spaces in the tax code count as none, so the search has to go on to school 0002.
  esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = '  ', fs_user_cod_mec = 'AAA', "
                        "fs_user_tipo = 'T1' WHERE fs_user_id = '0001'"));
  esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_fis = ' 80001 ', fs_user_cod_mec = 'BBB', "
                        "fs_user_tipo = 'T2' WHERE fs_user_id = '0002'"));
  const sc::Scuole_Istituto s = sc::Leggi_Scuole_Istituto(ambiente(), QString());
  // The code is returned without the spaces around it. The school's code and type come from the
  // same row as the tax code: BBB - T2, although AAA stands first.
  EXPECT_EQ(s.codFis, QStringLiteral("80001"));
  EXPECT_EQ(s.codMec, QStringLiteral("BBB - T2"));
}

TEST_F(ListeValutazioni, SchoolKindsDifferByWindow) {
  // The columns get values that differ from one another, so a result shows which column it was
  // taken from.
  esegui(QStringLiteral("UPDATE tb_usr_user SET fs_user_cod_mec = 'PGEE812012', fs_user_cod_mecd = 'X9', "
                        "fs_user_ordine = 'EE', fs_user_com_id = 'G478' WHERE fs_user_id = '0003'"));
  struct Caso {
    sc::Finestra_Valutazioni finestra;
    int tipo;
    const char* atteso;
  };
  // The same kind can mean different things in the two windows: kind 4 gives PGEE812012 for the
  // SIDI export, but the same code joined with X9 for the scrutiny window; kind 5 gives X9 for one
  // and EE for the other. Kind 9 is unknown and leaves the text alone.
  const Caso casi[] = {
      {sc::Finestra_Valutazioni::Esporta_Sidi, 2, "G478"},   {sc::Finestra_Valutazioni::Scrutini, 3, "EE"},
      {sc::Finestra_Valutazioni::Esporta_Sidi, 4, "PGEE812012"}, {sc::Finestra_Valutazioni::Scrutini, 4, "PGEE812012X9"},
      {sc::Finestra_Valutazioni::Esporta_Sidi, 5, "X9"},     {sc::Finestra_Valutazioni::Scrutini, 5, "EE"},
      {sc::Finestra_Valutazioni::Scrutini, 9, "come era"},
  };
  for (const Caso& c : casi) {
    // The text is reset in each round. Otherwise the last case would find the previous result
    // instead of the untouched words.
    QString testo = QStringLiteral("come era");
    // Success means that the school was found: even the unknown kind 9 returns true.
    EXPECT_TRUE(sc::Leggi_Id_Scuola_Istituto(ambiente(), c.finestra, QStringLiteral("0003"), c.tipo, testo));
    EXPECT_EQ(testo, QString::fromUtf8(c.atteso)) << c.tipo;
  }
  QString testo = QStringLiteral("X");
  EXPECT_TRUE(sc::Leggi_Id_Scuola_Istituto(ambiente(), sc::Finestra_Valutazioni::Scrutini, QStringLiteral("0003"), 1,
                                           testo));
  EXPECT_TRUE(testo.endsWith(QStringLiteral(" - X - Cod.Mec.:PGEE812012"))) << testo.toStdString();
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Id_Scuola_Istituto"));
  testo = QStringLiteral("come era");
  // A school that does not exist is a failure with a message, and the caller's text keeps its
  // previous value.
  EXPECT_FALSE(sc::Leggi_Id_Scuola_Istituto(ambiente(), sc::Finestra_Valutazioni::Scrutini, QStringLiteral("0099"), 5,
                                            testo));
  EXPECT_EQ(testo, QStringLiteral("come era"));
}

TEST_F(ListeValutazioni, ClassEntriesCarryTheirIdsWhateverTheDescriptionHolds) {
  esegui(QStringLiteral("DELETE FROM tb_alu_classi WHERE fs_classi_sc_id = '0004'"));
  // The description contains the same & and + that separate the parts of an entry. Cutting the id
  // out of the text would go wrong here, so the entries carry it in a field of their own.
  esegui(QStringLiteral("INSERT INTO tb_alu_cso (fs_cso_id, fs_cso_desc, fs_cso_ind_min) VALUES "
                        "('ZZ01', 'TEMPO & ORARIO + LAB', 'IT01')"));
  // The class 000033 refers to a course that is not in the table and must still be listed, with an
  // empty description. 000034 belongs to 2023 and must not appear.
  esegui(QStringLiteral(
      "INSERT INTO tb_alu_classi (fs_classi_sc_id, fs_classi_as, fs_classi_id, fi_classi_a_cso, "
      "fs_classi_Sez, fs_classi_cso_id) VALUES ('0004', '2024', '000031', 2, 'A', 'ZZ01'), "
      "('0004', '2024', '000033', 1, 'A', 'XX99'), ('0004', '2023', '000034', 1, 'C', 'ZZ01')"));
  const sc::Elenco_Classi scr = sc::Leggi_Classi_Scrutinio(ambiente(), QStringLiteral("0004"),
                                                           QStringLiteral("2024"), QStringLiteral("2025"));
  // Two classes and the closing blank entry. They are sorted by class, 1A before 2A, though the
  // rows were inserted the other way round.
  ASSERT_EQ(scr.voci.size(), 3u);
  EXPECT_EQ(scr.voci.at(0).testo, QStringLiteral("1A + XX99 -  & 000033"));  // no such course
  EXPECT_EQ(scr.voci.at(1).testo, QStringLiteral("2A + ZZ01 - TEMPO & ORARIO + LAB & 000031"));
  EXPECT_EQ(scr.voci.at(1).idClasse, QStringLiteral("000031"));
  EXPECT_EQ(scr.voci.at(1).classe, QStringLiteral("2A"));
  EXPECT_EQ(scr.voci.at(2).testo, QString());
  // The scrutiny list selects nothing, while the list of the SIDI window below selects its blank
  // entry, index 2 of 3.
  EXPECT_EQ(scr.selezionata, -1);
  const sc::Elenco_Classi sidi = sc::Leggi_Classi_Scuola(ambiente(), QStringLiteral("0004"),
                                                         QStringLiteral("2024"), QStringLiteral("2025"));
  ASSERT_EQ(sidi.voci.size(), 3u);
  // For the SIDI window the entry shows the course's IT01 where the other list shows its
  // description.
  EXPECT_EQ(sidi.voci.at(1).testo, QStringLiteral("2A + ZZ01 - IT01 & 000031"));
  EXPECT_EQ(sidi.voci.at(0).testo, QStringLiteral("1A + XX99 -  & 000033"));
  EXPECT_EQ(sidi.selezionata, 2);
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ListeValutazioni, NoClassesSaysSoAndLeavesTheBlankEntry) {
  const QString testo =
      QStringLiteral("Per l'anno scolastico 2031/2032 non esistono classi associate alla Scuola 0003");
  host().answerMessage(mb::Ok, testo);
  const sc::Elenco_Classi e = sc::Leggi_Classi_Scrutinio(ambiente(), QStringLiteral("0003"),
                                                         QStringLiteral("2031"), QStringLiteral("2032"));
  // The blank entry remains even without classes, so the list is not empty and its size cannot
  // tell whether classes were found; the empty id can.
  ASSERT_EQ(e.voci.size(), 1u);
  EXPECT_TRUE(e.voci.at(0).idClasse.isEmpty());
  ASSERT_EQ(host().messages().size(), 1u);
  // The style holds buttons and icon in one number. The mask keeps the icon's bits, so the check
  // does not depend on the buttons.
  EXPECT_EQ(host().messages().front().style & 0xF0, mb::Critical);
}

TEST_F(ListeValutazioni, FractionEntriesOfBothWindows) {
  esegui(QStringLiteral("DELETE FROM tb_alu_ft WHERE fs_ft_sc_id = '0004'"));
  // The rows cover the cases of flag and id: 1 with 7, NULL with 3, 0 with 1, and 0 with NULL.
  // They are inserted out of order so that the sorting by term shows.
  esegui(QStringLiteral(
      "INSERT INTO tb_alu_ft (fs_ft_sc_id, fs_ft_as, fs_ft_id, fs_ft_desc, fi_ft_conesi_flg, fi_alu_ft_sd_id) "
      "VALUES ('0004', '2024', '02', 'SECONDO QUADRIMESTRE', 1, 7), ('0004', '2024', '01', 'PRIMO QUADRIMESTRE', "
      "NULL, 3), ('0004', '2024', '03', 'ALTRO', 0, 1), ('0004', '2024', '04', 'SENZA', 0, NULL)"));
  // The ids 1 and NULL are left out. The term 01 stays in spite of its NULL flag, which is read as
  // no final outcome.
  EXPECT_EQ(testi(sc::Leggi_Frazioni_Temporali_Scuola(ambiente(), QStringLiteral("0004"), QStringLiteral("2024"),
                                                      QStringLiteral("2025"))),
            (QStringList{QStringLiteral("01 - PRIMO QUADRIMESTRE - Senza Esito Finale - 3"),
                         QStringLiteral("02 - SECONDO QUADRIMESTRE - Con   Esito Finale - 7")}));
  const std::vector<sc::Voce_Frazione> tutte =
      sc::Leggi_Fraz_Temp(ambiente(), QStringLiteral("2024"), QStringLiteral("0004"));
  ASSERT_EQ(tutte.size(), 4u);
  EXPECT_TRUE(testi(tutte).contains(QStringLiteral("02 - 1SECONDO QUADRIMESTRE")));
  EXPECT_TRUE(testi(tutte).contains(QStringLiteral("01 - PRIMO QUADRIMESTRE")));  // a Null flag adds nothing
  sc::Voce_Frazione f;
  // Asks for a term whose flag is 1; 02 is the only such row of this school.
  ASSERT_TRUE(sc::Leggi_Fraz_Temp_Esito(ambiente(), QStringLiteral("2024"), QStringLiteral("0004"), 1, f));
  EXPECT_EQ(f.id, QStringLiteral("02"));
  EXPECT_EQ(f.conEsito, 1);
  f.id = QStringLiteral("come era");
  // When no term matches, the function returns false without a message and leaves the caller's
  // entry as it was, so the result must be checked before the entry is used.
  EXPECT_FALSE(sc::Leggi_Fraz_Temp_Esito(ambiente(), QStringLiteral("2024"), QStringLiteral("0003"), 1, f));
  EXPECT_EQ(f.id, QStringLiteral("come era"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(ListeValutazioni, OnlyFractionsOutsideSidiGiveTheMessageAndAnEmptyList) {
  esegui(QStringLiteral("DELETE FROM tb_alu_ft WHERE fs_ft_sc_id = '0004'"));
  // The table does have rows for the school and year, but their ids are 1 and NULL. The message is
  // therefore about the terms that can be listed, not about an empty table.
  esegui(QStringLiteral(
      "INSERT INTO tb_alu_ft (fs_ft_sc_id, fs_ft_as, fs_ft_id, fs_ft_desc, fi_ft_conesi_flg, fi_alu_ft_sd_id) "
      "VALUES ('0004', '2024', '01', 'UNO', 0, 1), ('0004', '2024', '02', 'NULLO', 0, NULL)"));
  host().answerMessage(
      mb::Ok, QStringLiteral("Per l'anno scolastico 2024/2025 non esistono Esiti Scolastici per la Scuola 0004"));
  EXPECT_TRUE(sc::Leggi_Frazioni_Temporali_Scuola(ambiente(), QStringLiteral("0004"), QStringLiteral("2024"),
                                                  QStringLiteral("2025"))
                  .empty());
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(ListeValutazioni, AFractionTableThatCannotBeReadIsReportedOnce) {
  // With the table gone the query itself fails. That must give one report and an empty list, not
  // an exception for the caller.
  esegui(QStringLiteral("DROP TABLE tb_alu_ft"));
  host().answerMessage(mb::Ok, QStringLiteral("Leggi_Fraz_Temp"));
  EXPECT_TRUE(sc::Leggi_Fraz_Temp(ambiente(), QStringLiteral("2024"), QStringLiteral("0004")).empty());
  EXPECT_EQ(host().messages().size(), 1u);
}

// A list whose rows cannot be read reports the error once, and never adds that the school has no
// class or no term.
TEST_F(ListeValutazioni, ListsThatCannotBeReadAreReportedOnceWithoutTheNoneMessage) {
  // The functions return different types, so each case wraps its call and reduces the result to a
  // number of entries that the loop can compare.
  struct Caso {
    const char* tabella;
    const char* sub;
    std::function<std::size_t(platform::Ambiente&)> leggi;  // the entries of the list
  };
  const Caso casi[] = {
      {"tb_alu_ft", "Leggi_Frazioni_Temporali_Scuola",
       [](platform::Ambiente& a) {
         return sc::Leggi_Frazioni_Temporali_Scuola(a, QStringLiteral("0005"), QStringLiteral("2024"),
                                                    QStringLiteral("2025"))
             .size();
       }},
      {"tb_alu_classi", "Leggi_classi_Scuola",
       [](platform::Ambiente& a) {
         return sc::Leggi_Classi_Scuola(a, QStringLiteral("0005"), QStringLiteral("2024"),
                                        QStringLiteral("2025"))
             .voci.size();
       }},
      {"tb_alu_classi", "Leggi_Classi_o_File_Scuola",
       [](platform::Ambiente& a) {
         return sc::Leggi_Classi_Scrutinio(a, QStringLiteral("0005"), QStringLiteral("2024"),
                                           QStringLiteral("2025"))
             .voci.size();
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.sub);
    // The rename makes the reading fail and keeps the rows; %1 appears twice and both places
    // receive the table's name.
    esegui(QStringLiteral("ALTER TABLE %1 RENAME TO %1_via").arg(QString::fromLatin1(c.tabella)));
    // The messages of the earlier cases are still in the host's list, so the check counts what
    // this case adds.
    const std::size_t prima = host().messages().size();
    host().answerMessage(mb::Ok, QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                                     QString::fromLatin1(c.sub) + QStringLiteral(" :"));
    const std::size_t voci = c.leggi(ambiente());
    EXPECT_EQ(host().messages().size(), prima + 1)
        << host().messageTexts().join(QLatin1Char('\n')).toStdString();
    // The classes keep their blank entry, which stands for no particular class.
    EXPECT_EQ(voci, qstrcmp(c.tabella, "tb_alu_ft") == 0 ? 0u : 1u);
    // The name must be restored within the round: the next case may use the same table, as the two
    // class lists do, and its own rename would fail.
    esegui(QStringLiteral("ALTER TABLE %1_via RENAME TO %1").arg(QString::fromLatin1(c.tabella)));
  }
}

}  // namespace
