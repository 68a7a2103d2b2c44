// The field dialogs opened from the buttons of the staff window, and what they change in its print.

#include "../prova_staff.h"

#include "platform/db/connessione.h"
#include "prints/staff/assenze_dlg.h"
#include "prints/staff/contabi_dlg.h"
#include "prints/staff/estensioni.h"
#include "prints/staff/media_sof.h"
#include "prints/staff/par_st_di.h"
#include "prints/staff/servizi_dlg.h"

namespace prova_staff {

namespace {

namespace mb = platform::mb;
using prints::staff::Dialogo_Assenze;
using prints::staff::Dialogo_Contabi;
using prints::staff::Dialogo_Servizi;
using prints::staff::MediaSof;
using prints::staff::ParStDi;

}  // namespace

class DialoghiDallaFinestra : public ProvaStaff {
 protected:
  // The window as the menu opens it, with its dialogs, on the employees named AMATO.
  // The first saved definition prints surname and name only, so that the other areas fit the page.
  QVDISTDI& apriConDialoghi() {
    platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Selezioni_Dipendenti,
                               QStringLiteral("Selezione000"), QStringLiteral("|Nominativi|0304|||||0|1|"));
    QVDISTDI& f = apri(prints::staff::Estensioni_Predefinite());
    f.Anno_Sc1.setText(QStringLiteral("9999"));
    f.Scelta_Anno();
    f.Cod_In.setText(QStringLiteral("AMATO"));
    f.Cod_Fi.setText(QStringLiteral("AMATO"));
    return f;
  }

  // The fields of the first preview line that holds `testo`, split at the separator.
  static QStringList riga(const QStringList& video, const QString& testo) {
    for (const QString& r : video)
      if (r.contains(testo)) return r.split(QLatin1Char('|'));
    return {};
  }
};

TEST_F(DialoghiDallaFinestra, IServiziScelti) {
  QVDISTDI& f = apriConDialoghi();
  for (platform::Button* b : {&f.Altri_Dati1, &f.Altri_Dati2, &f.Altri_Dati3, &f.Altre_Sel1, &f.Altre_Sel4})
    EXPECT_TRUE(b->enabled()) << b->name().toStdString();
  host().onModal<Dialogo_Servizi>(QStringLiteral("Servizi"), [](Dialogo_Servizi& s) {
    ASSERT_TRUE(s.Servizi(1).tick());
    ASSERT_TRUE(s.Servizi(0).tick());
    EXPECT_TRUE(s.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[1], QStringLiteral("0100"));
  const QStringList video = stampaVideo(f);
  // End date first, then the start, in the order of the ticks.
  const QStringList campi = riga(video, QStringLiteral("22/09/2023"));
  const qsizetype inizio = campi.indexOf(QStringLiteral("22/09/2023"));
  ASSERT_GT(inizio, 0);
  EXPECT_EQ(campi.at(inizio - 1), QStringLiteral("13/12/2023"));
  EXPECT_TRUE(host().messages().empty());
}

// The close box keeps the print as it was: no service field, so the absences may be chosen.
TEST_F(DialoghiDallaFinestra, ChiusoSenzaOkNonCambiaLaStampa) {
  QVDISTDI& f = apriConDialoghi();
  host().onModal<Dialogo_Servizi>(QStringLiteral("Servizi"), [](Dialogo_Servizi& s) {
    ASSERT_TRUE(s.Servizi(0).tick());
    EXPECT_TRUE(s.clickCloseBox());
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Vis_Sel(0).text(), QStringLiteral("No"));
  EXPECT_TRUE(f.Arrays.Campi_In_Stampa[1].isEmpty());
  host().onModal<Dialogo_Assenze>(QStringLiteral("Assenze"), [](Dialogo_Assenze& a) {
    ASSERT_TRUE(a.Assenze(0).tick());
    EXPECT_TRUE(a.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati2.click());
  EXPECT_EQ(f.Vis_Sel(1).text(), QStringLiteral("Si"));
  EXPECT_TRUE(host().messages().empty());
}

// The period chosen last, in the services picker or in the window, is the one both show and the one
// that prints; the picker makes the window's period frame usable.
TEST_F(DialoghiDallaFinestra, IlPeriodoSceltoPerUltimoSiStampa) {
  struct Periodo {
    bool nelDialogo;
    const char* da;
    const char* a;
  };
  struct Caso {
    const char* nome;
    std::vector<Periodo> passi;
    const char* da;
    const char* a;
    const char* stampato;
  };
  const Caso casi[] = {
      {"nel dialogo", {{true, "01/12/2023", "31/12/2023"}}, "01/12/2023", "31/12/2023", "2023120120231231"},
      {"nel dialogo, poi nella finestra",
       {{true, "01/12/2023", "31/12/2023"}, {false, "01/10/2023", "31/10/2023"}},
       "01/10/2023",
       "31/10/2023",
       "2023100120231031"},
      {"nella finestra, poi nel dialogo",
       {{true, "", ""}, {false, "01/10/2023", "31/10/2023"}, {true, "", "30/11/2023"}},
       "01/10/2023",
       "30/11/2023",
       "2023100120231130"},
      {"nessuno", {{true, "", ""}}, "00/00/0000", "00/00/0000", "0000000000000000"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    QVDISTDI& f = apriConDialoghi();
    EXPECT_FALSE(f.Frm_Periodo.enabled());
    for (const Periodo& p : caso.passi) {
      const QString da = QString::fromLatin1(p.da);
      const QString a = QString::fromLatin1(p.a);
      if (p.nelDialogo) {
        host().onModal<Dialogo_Servizi>(QStringLiteral("Servizi"), [&](Dialogo_Servizi& s) {
          // The picker opens on the period the window shows.
          EXPECT_EQ(s.Da_Data.text(), f.Da_Data.text());
          EXPECT_EQ(s.A_Data.text(), f.A_Data.text());
          if (!s.Servizi(0).isTicked()) {
            ASSERT_TRUE(s.Servizi(0).tick());
          }
          if (!da.isEmpty()) {
            ASSERT_TRUE(s.Da_Data.focus() && s.Da_Data.edit(da));
          }
          if (!a.isEmpty()) {
            ASSERT_TRUE(s.A_Data.focus() && s.A_Data.edit(a));
          }
          EXPECT_TRUE(s.CmdOk.click());
        });
        ASSERT_TRUE(f.Altri_Dati1.click());
        EXPECT_TRUE(f.Frm_Periodo.enabled());
      } else {
        ASSERT_TRUE(f.Da_Data.focus() && f.Da_Data.edit(da));
        ASSERT_TRUE(f.A_Data.focus() && f.A_Data.edit(a));
        ASSERT_TRUE(f.Cod_In.focus());
      }
    }
    EXPECT_EQ(f.Da_Data.text(), QString::fromLatin1(caso.da));
    EXPECT_EQ(f.A_Data.text(), QString::fromLatin1(caso.a));
    stampaVideo(f);
    EXPECT_EQ(f.Arrays.Selezioni_Stampa[1].left(16), QString::fromLatin1(caso.stampato));
    EXPECT_TRUE(host().messages().empty());
    host().closeForm(f);
  }
}

// "Conta solo le giornate lavorative" turns the calendar days of each absence into its working days.
TEST_F(DialoghiDallaFinestra, AssenzeInGiorniLavorativi) {
  QVDISTDI& f = apriConDialoghi();
  const auto scegli = [this, &f](std::initializer_list<int> codici) {
    host().onModal<Dialogo_Assenze>(QStringLiteral("Assenze"), [codici](Dialogo_Assenze& a) {
      ASSERT_TRUE(a.CmdExit.click());
      for (const int c : codici) ASSERT_TRUE(a.Assenze(c).tick());
      EXPECT_TRUE(a.CmdOk.click());
    });
    ASSERT_TRUE(f.Altri_Dati2.click());
  };
  scegli({0, 1, 19});
  const QStringList calendario = stampaVideo(f);
  scegli({0, 1, 19, 22});
  EXPECT_EQ(f.Arrays.Campi_Selezionati[2], QStringLiteral("00011922"));
  const QStringList lavorativi = stampaVideo(f);
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[2].mid(34, 1), QStringLiteral("1"));

  // 19/11/2023 (a Sunday) to 26/11/2023 (a Sunday): eight days, six of them working days.
  const QStringList a = riga(calendario, QStringLiteral("19/11/2023"));
  const QStringList b = riga(lavorativi, QStringLiteral("19/11/2023"));
  ASSERT_GE(a.size(), 5);
  ASSERT_GE(b.size(), 5);
  EXPECT_EQ(a.at(3), QStringLiteral("26/11/2023"));
  EXPECT_EQ(a.at(4).trimmed(), QStringLiteral("8"));
  EXPECT_EQ(b.at(4).trimmed(), QStringLiteral("6"));
  EXPECT_TRUE(host().messages().empty());
}

TEST_F(DialoghiDallaFinestra, IContabiliScelti) {
  QVDISTDI& f = apriConDialoghi();
  host().onModal<Dialogo_Contabi>(QStringLiteral("Contabi"), [](Dialogo_Contabi& c) {
    ASSERT_TRUE(c.Contabi(8).tick());
    ASSERT_TRUE(c.Contabi(5).tick());
    EXPECT_TRUE(c.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati3.click());
  EXPECT_EQ(f.Vis_Sel(2).text(), QStringLiteral("Si"));
  EXPECT_EQ(f.Arrays.Campi_In_Stampa[3], QStringLiteral("0805"));
  const QStringList video = stampaVideo(f);
  const QStringList titoli = riga(video, QStringLiteral("Cognome"));
  ASSERT_GE(titoli.size(), 4);
  EXPECT_EQ(titoli.at(2).trimmed(), QStringLiteral("C.IBAN"));
  EXPECT_EQ(titoli.at(3).trimmed(), QStringLiteral("ABI"));
}

// A width typed in the dialog prints at once and is kept in the shared settings file.
TEST_F(DialoghiDallaFinestra, LarghezzaDelCognome) {
  QVDISTDI& f = apriConDialoghi();
  ASSERT_EQ(f.Arrays.Campi_In_Stampa[0], QStringLiteral("0304"));
  host().onModal<ParStDi>(QStringLiteral("ParStDi"), [](ParStDi& p) {
    EXPECT_EQ(p.Lc_A(3).text(), QStringLiteral("30"));
    EXPECT_EQ(p.Lc_A(3).hint(), QStringLiteral("Cognome"));
    ASSERT_TRUE(p.Lc_A(3).focus());
    ASSERT_TRUE(p.Lc_A(3).edit(QStringLiteral("8")));
    ASSERT_TRUE(p.Lc_A(4).focus());
    EXPECT_EQ(p.Lc_A(3).text(), QStringLiteral("08"));
    EXPECT_TRUE(p.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[3], 8);
  EXPECT_EQ(
      platform::ini::readString(fileIniCondiviso(), QStringLiteral("LUNGHEZZA CAMPI SU STAMPE DIPENDENTI"),
                                QStringLiteral("Anagrafico"))
          .mid(6, 2),
      QStringLiteral("08"));
  const QStringList campi = riga(stampaVideo(f), QStringLiteral("MARTINA"));
  ASSERT_FALSE(campi.isEmpty());
  EXPECT_EQ(campi.at(0), QStringLiteral("AMATO   "));
}

// The employee's id prints whole in its built-in width; widths stored in the settings keep theirs.
TEST_F(DialoghiDallaFinestra, LIdDipendenteInteroNellaLarghezzaPredefinita) {
  // Ids of six digits, as the host gives them.
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_cnl_dip SET fs_dip_id = '10' || fs_dip_id WHERE fs_dip_cogn = 'AMATO'"));
  platform::db::Recordset rs = ambiente().connessione().query(
      QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip WHERE fs_dip_cogn = 'AMATO' ORDER BY fs_dip_id"));
  ASSERT_FALSE(rs.eof());
  const QString id = rs.text(QStringLiteral("fs_dip_id"));
  ASSERT_EQ(id.size(), 6);
  struct Caso {
    const char* salvate;  // the widths under "Anagrafico", none when empty
    int larghezza;
  };
  const Caso casi[] = {{"", 6}, {"0404163030011620031010200305203820200305203820032016401010101010", 4}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.larghezza);
    platform::ini::writeString(fileIniCondiviso(), QStringLiteral("LUNGHEZZA CAMPI SU STAMPE DIPENDENTI"),
                               QStringLiteral("Anagrafico"), QString::fromLatin1(c.salvate));
    platform::ini::writeString(fileIniCondiviso(), prints::staff::Sezione_Selezioni_Dipendenti,
                               QStringLiteral("Selezione000"), QStringLiteral("|Codici|0103|||||0|1|"));
    QVDISTDI& f = apri(prints::staff::Estensioni_Predefinite());
    imposta(f, QStringLiteral("9999"), QStringLiteral("AMATO"), QStringLiteral("AMATO"));
    EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[1], c.larghezza);
    const QStringList campi = riga(stampaVideo(f), QStringLiteral("|AMATO"));
    ASSERT_GE(campi.size(), 2);
    EXPECT_EQ(campi.at(0), id.left(c.larghezza));
    host().closeForm(f);
  }
}

// In export mode the widths dialog shows the person's own widths, not the export record's, and
// neither its OK nor its "Default" changes the record.
TEST_F(DialoghiDallaFinestra, LarghezzeInEsportazione) {
  QVDISTDI& f = apriConDialoghi();
  host().onModal<MediaSof>(QStringLiteral("MediaSof"), [](MediaSof& m) { EXPECT_TRUE(m.CmdOk.click()); });
  ASSERT_TRUE(f.Altre_Sel1.click());
  ASSERT_EQ(f.Lunghezze.Lunghezze_Area_1[3], 40);
  host().onModal<ParStDi>(QStringLiteral("ParStDi"), [](ParStDi& p) {
    EXPECT_EQ(p.Lc_A(3).text(), QStringLiteral("30"));
    EXPECT_EQ(p.Lc_A(5).text(), QStringLiteral("01"));
    EXPECT_EQ(p.Lc_A(16).text(), QStringLiteral("20"));
    ASSERT_TRUE(p.Lc_A_Ok.click());
    EXPECT_TRUE(p.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_Sel4.click());
  const QString anagrafico =
      platform::ini::readString(fileIniCondiviso(), QStringLiteral("LUNGHEZZA CAMPI SU STAMPE DIPENDENTI"),
                                QStringLiteral("Anagrafico"));
  EXPECT_EQ(anagrafico, QStringLiteral("0406163030011620031010200305203820200305203820032016401010101010"));
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[3], 40);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[6], 16);
  EXPECT_EQ(f.Lunghezze.Lunghezze_Area_1[16], 50);
}

// An impossible date typed in the window or in its dialogs stops where it was typed: nothing runs
// or is confirmed with it.
TEST_F(DialoghiDallaFinestra, LeDateImpossibiliNonPassano) {
  QVDISTDI& f = apriConDialoghi();
  const QString rifiutata = platform::DateBox::kInvalidMessage;

  ASSERT_TRUE(f.dstampa(1).click());
  ASSERT_TRUE(f.Data_Stampa.focus() && f.Data_Stampa.edit(QStringLiteral("32/13/2026")));
  host().answerMessage(mb::Ok, rifiutata);
  EXPECT_FALSE(f.CmdOk.click());
  EXPECT_EQ(f.focused(), &f.Data_Stampa);
  EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr);
  ASSERT_TRUE(f.Data_Stampa.edit(QStringLiteral("31/01/2024")));

  host().onModal<Dialogo_Servizi>(QStringLiteral("Servizi"), [&](Dialogo_Servizi& s) {
    ASSERT_TRUE(s.Servizi(0).tick());
    ASSERT_TRUE(s.Da_Data.focus() && s.Da_Data.edit(QStringLiteral("31/02/2024")));
    host().answerMessage(mb::Ok, rifiutata);
    EXPECT_FALSE(s.CmdOk.click());
    EXPECT_TRUE(s.Da_Data.hasFocus());
    ASSERT_TRUE(s.Da_Data.edit(QStringLiteral("28/02/2024")));
    EXPECT_TRUE(s.CmdOk.click());
  });
  ASSERT_TRUE(f.Altri_Dati1.click());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[1].left(8), QStringLiteral("20240228"));

  host().onModal<MediaSof>(QStringLiteral("MediaSof"), [&](MediaSof& m) {
    ASSERT_TRUE(m.Da_Data.focus() && m.Da_Data.edit(QStringLiteral("99/99/2024")));
    host().answerMessage(mb::Ok, rifiutata);
    EXPECT_FALSE(m.CmdOk.click());
    EXPECT_TRUE(m.Da_Data.hasFocus());
    ASSERT_TRUE(m.Da_Data.edit(QStringLiteral("01/09/2024")));
    EXPECT_TRUE(m.CmdOk.click());
  });
  ASSERT_TRUE(f.Altre_Sel1.click());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[4].left(8), QStringLiteral("20240901"));

  ASSERT_EQ(host().messages().size(), 3u);
  for (const auto& messaggio : host().messages()) {
    EXPECT_EQ(messaggio.style, mb::Exclamation);
  }
}

TEST_F(DialoghiDallaFinestra, LExportDalTastoMediaSoft) {
  QVDISTDI& f = apriConDialoghi();
  host().onModal<MediaSof>(QStringLiteral("MediaSof"), [](MediaSof& m) { EXPECT_TRUE(m.CmdOk.click()); });
  ASSERT_TRUE(f.Altre_Sel1.click());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[4], QStringLiteral("2025011520250115110"));
  EXPECT_EQ(f.Ok_Export, 1);
  EXPECT_FALSE(f.Frm_Anagrafico.visible());
  host().onModal<MediaSof>(QStringLiteral("MediaSof"), [](MediaSof& m) { EXPECT_TRUE(m.CmdExit.click()); });
  ASSERT_TRUE(f.Altre_Sel1.click());
  EXPECT_EQ(f.Arrays.Selezioni_Stampa[4], prints::staff::Export_Non_Impostato);
  EXPECT_EQ(f.Ok_Export, 0);
  EXPECT_TRUE(f.Frm_Anagrafico.visible());
}

}  // namespace prova_staff
