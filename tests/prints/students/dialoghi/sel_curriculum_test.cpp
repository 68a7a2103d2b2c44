/*
 * Drives the curriculum selection dialog directly and checks the text it leaves in
 * Selezioni_Stampa[1]. The text has 78 fixed positions and is written whole on OK or Enter; the
 * close box leaves the earlier one in place. Some controls depend on others: the mark list waits
 * for a comparison sign, and the schools are read on leaving the school order, for the province
 * chosen by then. The code tables come from the test database, which some tests alter before
 * opening the dialog.
 */
#include "prova_dialoghi.h"

#include "prints/students/sel_curriculum.h"

namespace prova_alunni {

using prints::students::Sel_Curr;

class SelCurr : public ProvaDialoghi {
 protected:
  void apriDialogo(output::Array_Stampa& a, const std::function<void(Sel_Curr&)>& persona) {
    // The two time fractions stand in for those the window would pass. They are fixed here, so a
    // test that needs others builds its own dialog.
    Sel_Curr dialogo(ambiente(), a, {QStringLiteral("Q1 - PRIMO"), QStringLiteral("Q2 - SECONDO")});
    host().onModal<Sel_Curr>(QStringLiteral("Sel_Curr"), persona);
    host().showModal(dialogo);
  }

  // The text with nothing chosen: zeros up to the ten flags, blanks for group, transport, activity
  // and timetable (3 + 4 + 10 + 5 = 22), then zeros for the date (10) and the time fraction (3).
  const QString vuota =
      QString(43, QLatin1Char('0')) + QString(22, QLatin1Char(' ')) + QString(13, QLatin1Char('0'));
};

TEST_F(SelCurr, LeListeEIlTestoSenzaScelte) {
  output::Array_Stampa a = arrays();
  a.Selezioni_Stampa[1] = QStringLiteral("precedente");
  apriDialogo(a, [](Sel_Curr& d) {
    EXPECT_EQ(d.caption(), QStringLiteral("Selezione da Curricolo"));
    EXPECT_EQ(voci(d.N_Volta_Sel), QStringList({"", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(voci(d.Segno_Voto_Sel), QStringList({"", "=", "<", ">", "<>", "<=", ">="}));
    // Provinces with a name; each active school order once.
    EXPECT_EQ(voci(d.Prov_Pr_Sel), QStringList({"", "BA", "RM"}));
    EXPECT_EQ(voci(d.Prov_Tp_Sel), QStringList({"", "EE", "MM"}));
    // The school list holds just its empty item until both a province and an order are known.
    EXPECT_EQ(voci(d.Prov_Sc_Sel), QStringList({""}));
    EXPECT_EQ(voci(d.FornitoDi_Sel), QStringList({"", "COMPUTER - 0002", "LIBRI - 0001"}));
    EXPECT_EQ(voci(d.Piano_Studi_Sel), QStringList({"", "ORDINARIO - P001"}));
    EXPECT_EQ(voci(d.Esito_Sel), QStringList({"", "AMMESSO - AMM", "NON AMMESSO - NAM"}));
    EXPECT_EQ(voci(d.Voto_Sel), QStringList({"", "10", "OTT"}));
    EXPECT_EQ(voci(d.Trasporto), QStringList({"", "SCUOLABUS-BUS", "A PIEDI-PIED"}));
    EXPECT_EQ(voci(d.Attivita_OF), QStringList({"", "LAB-TEATRO (Opz)-TEA1", "MUSICA (Opz)-MUS"}));
    EXPECT_EQ(voci(d.Orario),
              QStringList({"", QStringLiteral("TEMPO NORMALE").leftJustified(30) + "*EET2727",
                           QStringLiteral("TEMPO PROLUNGATO").leftJustified(30) + "*MMT3636"}));
    EXPECT_EQ(voci(d.Lista_Fraz_Temp), QStringList({"", "Q1 - PRIMO", "Q2 - SECONDO"}));
    EXPECT_FALSE(d.Voto_Sel.enabled());
    EXPECT_TRUE(d.pressEnter());
  });
  EXPECT_EQ(a.Selezioni_Stampa[1], vuota);
  // Ties the text spelled out in this fixture to the function the window's tests compare with, so
  // the two cannot drift apart.
  EXPECT_EQ(vuota, prints::students::Selezione_Curricolo_Vuota());
}

TEST_F(SelCurr, OgniSceltaAlSuoPosto) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Curr& d) {
    ASSERT_TRUE(d.N_Volta_Sel.choose(QStringLiteral("2")));
    ASSERT_TRUE(d.Esterni_Sel.tick());
    ASSERT_TRUE(d.Prov_Pr_Sel.choose(QStringLiteral("RM")));
    ASSERT_TRUE(d.Prov_Tp_Sel.choose(QStringLiteral("EE")));
    // Choosing here takes the focus away from the school order, and that is what reads the schools
    // checked next.
    ASSERT_TRUE(d.FornitoDi_Sel.choose(QStringLiteral("LIBRI - 0001")));
    EXPECT_EQ(voci(d.Prov_Sc_Sel), QStringList({"", "RMEE00100A - PRIMO CIRCOLO"}));
    ASSERT_TRUE(d.Prov_Sc_Sel.choose(1));
    ASSERT_TRUE(d.Piano_Studi_Sel.choose(1));
    ASSERT_TRUE(d.Esito_Sel.choose(QStringLiteral("NON AMMESSO - NAM")));
    // The sign has to come before the mark, whose list is disabled until then.
    ASSERT_TRUE(d.Segno_Voto_Sel.choose(QStringLiteral("<=")));
    EXPECT_TRUE(d.Voto_Sel.enabled());
    ASSERT_TRUE(d.Voto_Sel.choose(QStringLiteral("OTT")));
    ASSERT_TRUE(d.Altri_F(0).tick());
    ASSERT_TRUE(d.Altri_F(5).tick());
    ASSERT_TRUE(d.Gruppo.focus());
    ASSERT_TRUE(d.Gruppo.type(QStringLiteral("A")));
    ASSERT_TRUE(d.Trasporto.choose(QStringLiteral("A PIEDI-PIED")));
    ASSERT_TRUE(d.Attivita_OF.choose(1));
    // The item ends in "*MMT3636", and its last five characters, "T3636", go into the text.
    ASSERT_TRUE(d.Orario.choose(2));
    ASSERT_TRUE(d.Data_Stampa.focus());
    EXPECT_EQ(d.statusText(), QStringLiteral("Data di Stampa"));
    ASSERT_TRUE(d.Data_Stampa.type(QStringLiteral("01102024")));
    ASSERT_TRUE(d.Lista_Fraz_Temp.choose(2));
    EXPECT_TRUE(d.statusText().isEmpty());
    EXPECT_TRUE(d.CmdOk.click());
  });
  // Positions, from 1: times 1, external 2, province 3-4, order 5-6, school 7-16, supplies 17-20,
  // study plan 21-24, outcome 25-27, sign 28-29, mark 30-33, ten flags 34-43, group 44-46,
  // transport 47-50, activity 51-60, timetable 61-65, date 66-75, fraction 76-78. Flags 0 and 5
  // give "1000010000".
  EXPECT_EQ(a.Selezioni_Stampa[1],
            QStringLiteral("21RMEERMEE00100A0001P001NAM<=OTT 1000010000A  PIEDTEATRO (OpT3636") +
                QStringLiteral("01/10/2024Q2 "));
}

// Choosing a sign enables the mark list at once and leaves the focus alone: the person's next
// click, wherever it goes, does what it should.
TEST_F(SelCurr, IlSegnoAbilitaIlVotoSenzaPrendereIlFuoco) {
  // `clic` is the person's next action after the sign, and `fatto` tells whether it took effect,
  // so a click lost to a focus change would show up.
  struct Caso {
    const char* nome;
    const char* segno;
    std::function<bool(Sel_Curr&)> clic;
    std::function<bool(Sel_Curr&)> fatto;
  };
  const Caso casi[] = {
      {"una casella", "<=", [](Sel_Curr& d) { return d.Altri_F(2).tick(); },
       [](Sel_Curr& d) { return d.Altri_F(2).isTicked() && d.Altri_F(2).hasFocus(); }},
      {"un'altra lista", ">", [](Sel_Curr& d) { return d.Esito_Sel.choose(1); },
       [](Sel_Curr& d) { return d.Esito_Sel.listIndex() == 1 && d.Esito_Sel.hasFocus(); }},
      {"un campo", "=", [](Sel_Curr& d) { return d.Gruppo.focus() && d.Gruppo.type(QStringLiteral("G")); },
       [](Sel_Curr& d) { return d.Gruppo.text() == QLatin1String("G"); }},
      {"il voto", "<", [](Sel_Curr& d) { return d.Voto_Sel.choose(QStringLiteral("10")); },
       [](Sel_Curr& d) { return d.Voto_Sel.listIndex() == 1; }},
      {"senza segno", "", [](Sel_Curr& d) { return d.Altri_F(2).tick(); },
       [](Sel_Curr& d) { return d.Altri_F(2).isTicked(); }},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    output::Array_Stampa a = arrays();
    apriDialogo(a, [&caso](Sel_Curr& d) {
      ASSERT_TRUE(d.Segno_Voto_Sel.choose(QString::fromLatin1(caso.segno)));
      // An empty sign is an item too: choosing it must leave the mark list disabled.
      EXPECT_EQ(d.Voto_Sel.enabled(), *caso.segno != 0);
      EXPECT_TRUE(d.Segno_Voto_Sel.hasFocus());
      EXPECT_TRUE(caso.clic(d));
      EXPECT_TRUE(caso.fatto(d));
      EXPECT_TRUE(d.clickCloseBox());
    });
  }
}

// One pair of sign and mark, with the six characters expected for them. An empty string means the
// list is not touched.
struct CasoVoto {
  const char* segno;
  const char* voto;
  bool segnoTolto;  // the sign cleared again after the mark was chosen
  const char* atteso;
};

// Zeros stand for the pair only when both are missing. Otherwise the sign is filled with blanks to
// two characters and the mark to four: "<" alone gives "<" and five blanks.
TEST_F(SelCurr, SegnoEVoto) {
  const CasoVoto casi[] = {
      {"", "", false, "000000"},
      {"<", "", false, "<     "},
      {">=", "10", false, ">=10  "},
      {"=", "OTT", true, "  OTT "},
  };
  for (const CasoVoto& caso : casi) {
    SCOPED_TRACE(caso.atteso);
    output::Array_Stampa a = arrays();
    apriDialogo(a, [&caso](Sel_Curr& d) {
      if (*caso.segno != 0) {
        ASSERT_TRUE(d.Segno_Voto_Sel.choose(QString::fromLatin1(caso.segno)));
      }
      d.Esito_Sel.focus();
      if (*caso.voto != 0) {
        ASSERT_TRUE(d.Voto_Sel.choose(QString::fromLatin1(caso.voto)));
      }
      if (caso.segnoTolto) {
        // Clearing the sign disables the mark list but keeps its choice, so "OTT" is still written
        // after two blanks.
        ASSERT_TRUE(d.Segno_Voto_Sel.choose(0));
        ASSERT_TRUE(d.Esito_Sel.focus());
        EXPECT_FALSE(d.Voto_Sel.enabled());
      }
      EXPECT_TRUE(d.pressEnter());
    });
    // Offset 27 is position 28, where the sign starts; the six characters cover sign and mark.
    EXPECT_EQ(a.Selezioni_Stampa[1].mid(27, 6), QString::fromLatin1(caso.atteso));
  }
}

TEST_F(SelCurr, LeScuoleSoloLasciandoIlTipo) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Curr& d) {
    // An order without a province reads nothing.
    ASSERT_TRUE(d.Prov_Tp_Sel.choose(QStringLiteral("MM")));
    // This choice moves the focus off the order while the province is still empty, so no school is
    // read at that moment.
    ASSERT_TRUE(d.Prov_Pr_Sel.choose(QStringLiteral("RM")));
    EXPECT_EQ(d.Prov_Sc_Sel.listCount(), 1);
    // Going into the order and out again is enough to read the schools; the choice itself need not
    // change.
    ASSERT_TRUE(d.Prov_Tp_Sel.focus());
    ASSERT_TRUE(d.Prov_Sc_Sel.focus());
    EXPECT_EQ(voci(d.Prov_Sc_Sel), QStringList({"", "RMMM00200B - SCUOLA MEDIA"}));
    // Another province does not refill the list until the order is left again.
    ASSERT_TRUE(d.Prov_Pr_Sel.choose(QStringLiteral("BA")));
    EXPECT_EQ(d.Prov_Sc_Sel.listCount(), 2);
    ASSERT_TRUE(d.Prov_Tp_Sel.choose(QStringLiteral("EE")));
    // With BA chosen and the order now EE, leaving the order replaces the previous school instead
    // of adding to it.
    ASSERT_TRUE(d.Esito_Sel.focus());
    EXPECT_EQ(voci(d.Prov_Sc_Sel), QStringList({"", "BAEE00300C - CIRCOLO DI BARI"}));
    EXPECT_TRUE(d.clickCloseBox());
  });
}

TEST_F(SelCurr, AnnullaTieneOrarioDataEFrazione) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [&a](Sel_Curr& d) {
    ASSERT_TRUE(d.N_Volta_Sel.choose(1));
    ASSERT_TRUE(d.Esterni_Sel.tick());
    ASSERT_TRUE(d.Altri_F(4).tick());
    ASSERT_TRUE(d.Gruppo.focus());
    ASSERT_TRUE(d.Gruppo.type(QStringLiteral("G1")));
    ASSERT_TRUE(d.Trasporto.choose(1));
    ASSERT_TRUE(d.Orario.choose(1));
    ASSERT_TRUE(d.Data_Stampa.focus());
    ASSERT_TRUE(d.Data_Stampa.type(QStringLiteral("15092024")));
    ASSERT_TRUE(d.Lista_Fraz_Temp.choose(1));
    // Escape does what the cancel button does: it empties the text and most controls and keeps the
    // dialog open.
    EXPECT_TRUE(d.pressEscape());
    EXPECT_TRUE(d.isLoaded());
    EXPECT_EQ(a.Selezioni_Stampa[1], prints::students::Selezione_Curricolo_Vuota());
    EXPECT_EQ(d.N_Volta_Sel.listIndex(), 0);
    EXPECT_FALSE(d.Altri_F(4).isTicked());
    EXPECT_TRUE(d.Gruppo.text().isEmpty());
    ASSERT_TRUE(d.CmdExit.click());
    EXPECT_TRUE(d.isLoaded());
    EXPECT_TRUE(d.CmdOk.click());
  });
  // Timetable, date and fraction survive both cancels, so OK writes them again. The 17 blanks are
  // the cleared group, transport and activity, positions 44 to 60.
  EXPECT_EQ(
      a.Selezioni_Stampa[1].toStdString(),
      (QString(43, QLatin1Char('0')) + QString(17, QLatin1Char(' ')) + QStringLiteral("T272715/09/2024Q1 "))
          .toStdString());
}

TEST_F(SelCurr, ChiusoSenzaOkNonScriveERiapertoNonRicorda) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Curr& d) {
    ASSERT_TRUE(d.N_Volta_Sel.choose(3));
    EXPECT_TRUE(d.CmdOk.click());
  });
  const QString scelta = a.Selezioni_Stampa[1];
  // Index 3 is the entry "3", which takes the first position and leaves the other 77 as they were.
  EXPECT_EQ(scelta, QStringLiteral("3") + vuota.mid(1));
  apriDialogo(a, [](Sel_Curr& d) {
    EXPECT_EQ(d.N_Volta_Sel.listIndex(), 0);
    ASSERT_TRUE(d.N_Volta_Sel.choose(5));
    EXPECT_TRUE(d.clickCloseBox());
  });
  EXPECT_EQ(a.Selezioni_Stampa[1], scelta);
}

TEST_F(SelCurr, UnaListaIlleggibileSiRiporta) {
  esegui(QStringLiteral("DROP TABLE tb_alu_esiti"));
  // The answer must be ready before the dialog opens, since the outcomes are read during its load.
  host().answerMessage(mb::Ok, erroreSub(QStringLiteral("Leggi_Esiti_Scolastici")));
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Curr& d) {
    // The list is left without even its empty item.
    EXPECT_EQ(d.Esito_Sel.listCount(), 0);
    // The lists after it are read all the same.
    EXPECT_EQ(d.Voto_Sel.listCount(), 3);
    EXPECT_EQ(d.Orario.listCount(), 3);
    EXPECT_TRUE(d.CmdOk.click());
  });
  EXPECT_EQ(host().messages().front().style, mb::Critical);
}

TEST_F(SelCurr, DataDiInizioFrequenzaDaTastiera) {
  output::Array_Stampa a = arrays();
  apriDialogo(a, [this](Sel_Curr& d) {
    ASSERT_TRUE(d.Data_Stampa.focus());
    // A letter is refused with a beep; "d" gives today's date, stored as shown.
    EXPECT_FALSE(d.Data_Stampa.type(QStringLiteral("x")));
    EXPECT_EQ(host().beeps(), 1);
    d.Data_Stampa.type(QStringLiteral("d"));
    // Today is a fixed day in these tests, so the date can be spelled out.
    EXPECT_EQ(d.Data_Stampa.text(), QStringLiteral("15/01/2025"));
    EXPECT_TRUE(d.pressEnter());
  });
  // The date keeps its slashes, day first, in positions 66 to 75.
  EXPECT_EQ(a.Selezioni_Stampa[1].mid(65, 10), QStringLiteral("15/01/2025"));
}

TEST_F(SelCurr, ValoriNulliNelleTabelleDeiCodici) {
  // A Null in a joined item reads as empty; a row whose tested value is Null is left out.
  esegui(QStringLiteral("INSERT INTO tb_alu_fdi (fs_fdi_id, fs_fdi_desc) VALUES ('0003', NULL)"));
  esegui(QStringLiteral("INSERT INTO tb_usr_prov (fs_prov_id, fs_prov_desc) VALUES ('NA', NULL)"));
  const QString tipo = QStringLiteral(
      "INSERT INTO tb_usr_ots (fs_ots_id, fs_ots_os, fs_ots_desc, fs_flag) VALUES (?, ?, ?, ?)");
  // This row has no active flag and the next one no order, so neither adds to the list of school
  // orders.
  esegui(tipo, {"0005", "SS", "LICEO", QVariant()});
  esegui(tipo, {"0006", QVariant(), "SENZA ORDINE", "0"});
  esegui(QStringLiteral("INSERT INTO tb_alu_mat (fs_mat_id, fs_mat_desc) VALUES ('NUL', NULL)"));
  // A mark that is Null cannot make an item: the reading of the marks ends there, without a word.
  esegui(QStringLiteral("DROP TABLE tb_alu_vt"));
  // The table is made again with a bare column that accepts a Null, which goes in ahead of a good
  // mark.
  esegui(QStringLiteral("CREATE TABLE tb_alu_vt (fs_vt_id varchar(4))"));
  esegui(QStringLiteral("INSERT INTO tb_alu_vt (fs_vt_id) VALUES (NULL)"));
  esegui(QStringLiteral("INSERT INTO tb_alu_vt (fs_vt_id) VALUES ('10')"));
  output::Array_Stampa a = arrays();
  apriDialogo(a, [](Sel_Curr& d) {
    EXPECT_EQ(voci(d.FornitoDi_Sel), QStringList({"", " - 0003", "COMPUTER - 0002", "LIBRI - 0001"}));
    EXPECT_EQ(voci(d.Prov_Pr_Sel), QStringList({"", "BA", "RM"}));
    EXPECT_EQ(voci(d.Prov_Tp_Sel), QStringList({"", "EE", "MM"}));
    EXPECT_EQ(voci(d.Attivita_OF), QStringList({"", "LAB-TEATRO (Opz)-TEA1", "MUSICA (Opz)-MUS"}));
    EXPECT_EQ(voci(d.Voto_Sel), QStringList({""}));
    // The empty item was listed but not selected, and the "10" after the Null was not reached.
    EXPECT_EQ(d.Voto_Sel.listIndex(), -1);
    // The lists after it are read all the same.
    EXPECT_EQ(d.Trasporto.listCount(), 3);
    ASSERT_TRUE(d.FornitoDi_Sel.choose(1));
    EXPECT_TRUE(d.CmdOk.click());
  });
  EXPECT_TRUE(host().messages().empty());
  // The code is still found in the item without a description, and goes to positions 17 to 20.
  EXPECT_EQ(a.Selezioni_Stampa[1], vuota.left(16) + QStringLiteral("0003") + vuota.mid(20));
}

// One entry of the time fraction, chosen from the list or typed, with the three characters it
// should give.
struct CasoFrazione {
  int voce;  // the item chosen; -1: `digitato` typed instead
  const char* digitato;
  const char* atteso;  // positions 76-78
};

TEST_F(SelCurr, FrazioneTemporaleDaCodiciDiOgniLunghezza) {
  // Codes of one, two and three characters before " - ", as the window lists them.
  const CasoFrazione casi[] = {
      {0, "", "000"}, {1, "", "1  "}, {2, "", "Q2 "}, {3, "", "T01"}, {-1, "A", "A00"}, {-1, "Q1X", "Q1X"},
  };
  // A chosen item gives what stands before " - ", filled with blanks: "1 - PRIMO QUADRIMESTRE"
  // becomes "1" and two blanks. Typed text is filled with zeros instead, so "A" becomes "A00", and
  // the empty item gives three zeros.
  for (const CasoFrazione& caso : casi) {
    SCOPED_TRACE(caso.atteso);
    output::Array_Stampa a = arrays();
    // Built here and not through apriDialogo, whose two fractions both have codes of two
    // characters.
    Sel_Curr dialogo(ambiente(), a,
                     {QStringLiteral("1 - PRIMO QUADRIMESTRE"), QStringLiteral("Q2 - SECONDO"),
                      QStringLiteral("T01 - TRIMESTRE")});
    host().onModal<Sel_Curr>(QStringLiteral("Sel_Curr"), [&caso](Sel_Curr& d) {
      if (caso.voce >= 0) {
        ASSERT_TRUE(d.Lista_Fraz_Temp.choose(caso.voce));
      } else {
        ASSERT_TRUE(d.Lista_Fraz_Temp.focus());
        ASSERT_TRUE(d.Lista_Fraz_Temp.edit(QString::fromLatin1(caso.digitato)));
      }
      EXPECT_TRUE(d.CmdOk.click());
    });
    host().showModal(dialogo);
    // The fraction is the last stretch, so the first 75 positions must remain those of the empty
    // text.
    EXPECT_EQ(a.Selezioni_Stampa[1], vuota.left(75) + QString::fromLatin1(caso.atteso));
  }
}

}  // namespace prova_alunni
