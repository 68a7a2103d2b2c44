#include "prova_dialoghi.h"

#include "prints/staff/media_sof.h"

namespace prova_dialoghi {

using prints::staff::MediaSof;

namespace {

const QString kNessunExport = QStringLiteral("0000000000000000110");
const QString kTitolo = QStringLiteral("Export Contratti su procedura TFR on line MediaSoft");

}  // namespace

class MediaSofDialogo : public ProvaDialoghi {
 protected:
  static void data(platform::DateBox& casella, const QString& testo, platform::Control& poi) {
    ASSERT_TRUE(casella.focus());
    ASSERT_TRUE(casella.edit(testo));
    ASSERT_TRUE(poi.focus());
  }
};

// Shown right after the window's load: today in both boxes, services and absences ticked; OK then
// exports the contracts that start today.
TEST_F(MediaSofDialogo, DopoIlCaricamentoDellaFinestra) {
  MediaSof d(ambiente(), arrays);
  mostra<MediaSof>(d, [](MediaSof& m) {
    EXPECT_EQ(m.caption(), kTitolo);
    EXPECT_EQ(m.Da_Data.text(), QStringLiteral("15/01/2025"));
    EXPECT_EQ(m.A_Data.text(), QStringLiteral("15/01/2025"));
    EXPECT_TRUE(m.Tp_Sel(0).isTicked());
    EXPECT_TRUE(m.Tp_Sel(1).isTicked());
    EXPECT_FALSE(m.Tp_Sel(2).isTicked());
    EXPECT_EQ(m.Dt_Ultimo_Invio.caption(), QStringLiteral("00/00/0000"));
    EXPECT_TRUE(m.CmdOk.click());
  });
  EXPECT_EQ(arrays.Selezioni_Stampa[4], QStringLiteral("2025011520250115110"));
}

struct CasoOkMediaSof {
  const char* da;
  const char* a;
  std::array<bool, 3> archivi;
  const char* selezione;  // empty: refused
};

class MediaSofOk : public MediaSofDialogo, public ::testing::WithParamInterface<CasoOkMediaSof> {};

TEST_P(MediaSofOk, Selezione) {
  const CasoOkMediaSof& c = GetParam();
  const bool rifiutato = QByteArray(c.selezione).isEmpty();
  if (rifiutato)
    host().answerMessage(mb::Ok, QStringLiteral("E' necessario selezionare le informazioni da Esportare"));
  MediaSof d(ambiente(), arrays);
  mostra<MediaSof>(d, [&](MediaSof& m) {
    data(m.Da_Data, QString::fromLatin1(c.da), m.A_Data);
    data(m.A_Data, QString::fromLatin1(c.a), m.Tp_Sel(0));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m.Tp_Sel(i).tick(c.archivi[std::size_t(i)]));
    ASSERT_TRUE(m.CmdOk.click());
    if (!rifiutato) return;
    EXPECT_TRUE(m.isLoaded());
    EXPECT_EQ(m.focused(), &m.Tp_Sel(0));
    EXPECT_TRUE(m.clickCloseBox());
  });
  if (rifiutato) {
    EXPECT_EQ(host().beeps(), 1);
    EXPECT_EQ(ultimoMessaggio().style, mb::Information);
    EXPECT_EQ(ultimoMessaggio().title, kTitolo);
    EXPECT_EQ(arrays.Selezioni_Stampa[4], kNessunExport);
    return;
  }
  EXPECT_TRUE(host().messages().empty());
  EXPECT_EQ(arrays.Selezioni_Stampa[4], QString::fromLatin1(c.selezione));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, MediaSofOk,
    ::testing::Values(
        // No period, services and absences: the same text as no export at all.
        CasoOkMediaSof{"00/00/0000", "00/00/0000", {true, true, false}, "0000000000000000110"},
        CasoOkMediaSof{"01/09/2024", "00/00/0000", {true, true, false}, "2024090100000000110"},
        CasoOkMediaSof{"01/09/2024", "31/08/2025", {false, true, true}, "2024090120250831011"},
        CasoOkMediaSof{"01/09/2024", "31/08/2025", {true, false, false}, "2024090120250831100"},
        CasoOkMediaSof{"01/09/2024", "31/08/2025", {false, false, true}, ""},
        // Only "00/00/0000" is no date; an emptied box is put back to it on leaving.
        CasoOkMediaSof{"", "", {true, true, true}, "0000000000000000111"}));

TEST_F(MediaSofDialogo, RiaperturaDallaSelezione) {
  arrays.Selezioni_Stampa[4] = QStringLiteral("2023090100000000101");
  arrays.Parametri_Form[4] = QStringLiteral("30/06/2024pgic81200x");
  MediaSof d(ambiente(), arrays);
  mostra<MediaSof>(d, [](MediaSof& m) {
    EXPECT_EQ(m.Da_Data.text(), QStringLiteral("01/09/2023"));
    // A box without a date gets today's.
    EXPECT_EQ(m.A_Data.text(), QStringLiteral("15/01/2025"));
    EXPECT_TRUE(m.Tp_Sel(0).isTicked());
    EXPECT_FALSE(m.Tp_Sel(1).isTicked());
    EXPECT_TRUE(m.Tp_Sel(2).isTicked());
    EXPECT_EQ(m.Dt_Ultimo_Invio.caption(), QStringLiteral("30/06/2024"));
    EXPECT_TRUE(m.CmdOk.click());
  });
  EXPECT_EQ(arrays.Selezioni_Stampa[4], QStringLiteral("2023090120250115101"));
}

TEST_F(MediaSofDialogo, SelezioneVuotaSpuntaServiziEAssenze) {
  arrays.Selezioni_Stampa[4].clear();
  MediaSof d(ambiente(), arrays);
  mostra<MediaSof>(d, [](MediaSof& m) {
    EXPECT_TRUE(m.Tp_Sel(0).isTicked());
    EXPECT_TRUE(m.Tp_Sel(1).isTicked());
    EXPECT_TRUE(m.clickCloseBox());
  });
  // The close box writes nothing.
  EXPECT_TRUE(arrays.Selezioni_Stampa[4].isEmpty());
}

TEST_F(MediaSofDialogo, AnnullaScriveNessunExport) {
  arrays.Selezioni_Stampa[4] = QStringLiteral("2023090120240831011");
  MediaSof d(ambiente(), arrays);
  mostra<MediaSof>(d, [](MediaSof& m) { EXPECT_TRUE(m.CmdExit.click()); });
  EXPECT_FALSE(d.isLoaded());
  EXPECT_EQ(arrays.Selezioni_Stampa[4], kNessunExport);
}

// The end before the start is refused when the end box is left, not by OK.
TEST_F(MediaSofDialogo, FineInferioreAllInizio) {
  host().answerMessage(mb::Ok,
                       QStringLiteral("La Data Finale deve essere superiore o uguale alla data Iniziale"));
  MediaSof d(ambiente(), arrays);
  mostra<MediaSof>(d, [](MediaSof& m) {
    ASSERT_TRUE(m.Da_Data.focus());
    EXPECT_EQ(m.statusText(), QStringLiteral("Data di inizio del primo contratto da Esportare"));
    ASSERT_TRUE(m.Da_Data.edit(QStringLiteral("01/09/2024")));
    ASSERT_TRUE(m.A_Data.focus());
    EXPECT_EQ(m.statusText(), QStringLiteral("Data di inizio dell'ultimo contratto da Esportare"));
    ASSERT_TRUE(m.A_Data.edit(QStringLiteral("31/08/2024")));
    EXPECT_FALSE(m.Tp_Sel(0).focus());
    EXPECT_EQ(m.focused(), &m.A_Data);
    // Equal dates pass; the panel is emptied on leaving.
    ASSERT_TRUE(m.A_Data.edit(QStringLiteral("01/09/2024")));
    ASSERT_TRUE(m.Tp_Sel(0).focus());
    EXPECT_TRUE(m.statusText().isEmpty());
    EXPECT_TRUE(m.CmdOk.click());
  });
  EXPECT_EQ(ultimoMessaggio().title, kTitolo);
  EXPECT_EQ(host().beeps(), 1);
  EXPECT_EQ(arrays.Selezioni_Stampa[4], QStringLiteral("2024090120240901110"));
}

TEST_F(MediaSofDialogo, DPerOggiInEntrambeLeDate) {
  arrays.Selezioni_Stampa[4] = QStringLiteral("2023090120240831110");
  MediaSof d(ambiente(), arrays);
  mostra<MediaSof>(d, [](MediaSof& m) {
    for (platform::DateBox* casella : {&m.Da_Data, &m.A_Data}) {
      ASSERT_TRUE(casella->focus());
      casella->typeKey(QLatin1Char('d'));
      EXPECT_EQ(casella->text(), QStringLiteral("15/01/2025"));
    }
    EXPECT_TRUE(m.CmdOk.click());
  });
  EXPECT_EQ(arrays.Selezioni_Stampa[4], QStringLiteral("2025011520250115110"));
}

}  // namespace prova_dialoghi
