// Inside a run the payroll row's withholdings, liquidation codes, service periods and TFR details
// come from the run's one read of the month: the same rows, in the same order, as the row's own
// queries give, and nothing of them reaches the next run.

#include "output/memo_letture.h"
#include "platform/text/value.h"
#include "returns/elenco/prova_elenco.h"
#include "returns/monthly/letture_cedolino.h"
#include "returns/monthly/periodi_elenco.h"
#include "returns/monthly/periodi_tfr.h"
#include "returns/monthly/righe_cedolino.h"
#include "returns/monthly/righe_del_mese.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace returns::monthly;

// A value with its kind, so that a Null, a number and a text tell apart.
QString firma(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return QStringLiteral("Null");
  return QString::fromLatin1(v.typeName()) + QLatin1Char(':') + platform::text::valueToText(v);
}

// Everything the readers give of one payroll row.
struct Letture {
  QString Importi;
  QString Cod_Liq;
  QStringList Ritenute;
  QStringList Tfr;
  int Salta = -1;
  QStringList Periodi;
  bool operator==(const Letture&) const = default;
};

void PrintTo(const Letture& l, std::ostream* os) {
  *os << qPrintable(l.Importi + QLatin1Char('/') + l.Cod_Liq + QLatin1Char('/') +
                    l.Ritenute.join(QLatin1Char(';')) + QLatin1Char('/') + l.Tfr.join(QLatin1Char(';')) +
                    QLatin1Char('/') + QString::number(l.Salta) + QLatin1Char('/') +
                    l.Periodi.join(QLatin1Char(';')));
}

class LettureDellaCorsa : public prova_elenco::TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    esegui(
        QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_sex) VALUES "
                       "('990001', 'ROSSI', 'MARIO', 'M'), ('990002', 'BIANCHI', 'ANNA', 'F'), "
                       "('990003', 'VERDI', 'LIA', 'F'), ('990004', 'NERI', 'UGO', 'M')"));
    esegui(QStringLiteral(
        "INSERT INTO tb_usr_scuole (fs_scuole_id, fs_scuole_ordine) VALUES ('PGMM81200X', 'SS')"));
    esegui(QStringLiteral("INSERT INTO tb_sti_oreserv VALUES ('K5', 'SS', 18), ('K4', 'SS', 24)"));
    // 990001: three withholdings given out of code order, the INPS one with two liquidation codes.
    ritenuta("990001", "PGIC81200X", "0016", "500, 1, 2, 5, 10, 0, 0, '2024'");
    ritenuta("990001", "PGIC81200X", "0002", "1500, 8.8, 24.2, 132, 363, 0, 0, '2024'");
    ritenuta("990001", "PGIC81200X", "0001", "1500, 0, 0, 300, 0, 0, 0, NULL");
    liquidazione("990001", "PGIC81200X", "0002", "R071");
    liquidazione("990001", "PGIC81200X", "0002", "R010");
    // 990002: paid by two institutes under one structure, each with its own withholdings.
    ritenuta("990002", "PGIC81200X", "0002", "800, 8.8, 24.2, 70.4, 193.6, 0, 0, '2024'");
    ritenuta("990002", "PGMM81200X", "0002", "400, 8.8, 24.2, 35.2, 96.8, 1, 2, '2023'");
    ritenuta("990002", "PGMM81200X", "0003", "400, 0, 0, 0, 0, 0, 0, '2024'");
    liquidazione("990002", "PGMM81200X", "0002", "R072");
    // 990004: the withholding's institute spelled in small letters.
    ritenuta("990004", "pgic81200x", "0002", "900, 8.8, 24.2, 79.2, 217.8, 0, 0, '2024'");
    // Another month, which no row of March may take.
    esegui(QStringLiteral(
        "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
        "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_rit_dip) VALUES "
        "('990001', '2024', '02', 'PGIC81200X', '9901', '0002', 99, 9)"));
    periodo(1, "990001", "'2024', '03', 'PGIC81200X', '9901'", "15, 18, 36, 'N'");
    periodo(2, "990001", "'2024', '03', 'PGIC81200X', '9901'", "16, 36, 36, 'S'");
    periodo(3, "990002", "'2024', '03', 'PGMM81200X', '9901'", "31, 12, 18, 'N'");
    periodo(4, "990002", "'2024', '03', NULL, NULL", "31, 6, 18, 'N'");
    periodo(5, "990002", "'2024', '02', 'PGIC81200X', '9901'", "28, 18, 18, 'S'");
    tfr(1, "990001", "'2024-03-16', '2024-03-31'", "'0001', 'R'");
    tfr(2, "990001", "'2024-03-01', '2024-03-15'", "'0001', 'R'");
    tfr(3, "990002", "'2024-03-01', '2024-03-10'", "'0001', 'R'");
    tfr(4, "990002", "'2024-03-20', '2024-03-31'", "'0001', 'U'");
    tfr(5, "990004", "'2024-03-01', '2024-03-31'", "'0002', 'R'");

    const auto riga = [](const char* dip, const char* istituto) {
      return Riga_Cedolino{.Dipendente = QString::fromLatin1(dip),
                           .Anno = QStringLiteral("2024"),
                           .Mese = QStringLiteral("03"),
                           .Istituto = QString::fromLatin1(istituto),
                           .Struttura = QStringLiteral("9901"),
                           .Qualifica = QStringLiteral("K5")};
    };
    righe = {riga("990001", "PGIC81200X"), riga("990002", "PGIC81200X"), riga("990002", "PGMM81200X"),
             riga("990003", "PGIC81200X"), riga("990004", "PGIC81200X")};
    letture.Anno_Ril = QStringLiteral("2024");
    letture.Mese_Ril = QStringLiteral("03");
    letture.Anno_Sel = QStringLiteral("2024");
    letture.Codici_Ritenute_Espero = {QStringLiteral("0016"), QString(), QString()};
  }
  void ritenuta(const char* dip, const char* istituto, const char* codice, const char* valori) {
    esegui(QStringLiteral(
               "INSERT INTO tb_sti_rst_irit (fs_rtir_dip_id, fs_rtir_anno, fs_rtir_mese, fs_rtir_ist_liq, "
               "fs_rtir_strl_id, fs_rtir_rit_id, fdc_rtir_impo, fdc_rtir_per_dip, fdc_rtir_per_dat, "
               "fdc_rtir_rit_dip, fdc_rtir_rit_dat, fdc_rtir_con_dip, fdc_rtir_con_dat, fs_rtir_anno_rif) "
               "VALUES ('%1', '2024', '03', '%2', '9901', '%3', %4)")
               .arg(QString::fromLatin1(dip), QString::fromLatin1(istituto), QString::fromLatin1(codice),
                    QString::fromLatin1(valori)));
  }
  void liquidazione(const char* dip, const char* istituto, const char* codice, const char* liq) {
    esegui(QStringLiteral(
               "INSERT INTO tb_sti_rsp_irit (fs_rpir_dip_id, fs_rpir_anno, fs_rpir_mese, fs_rpir_ist_liq, "
               "fs_rpir_strl_id, fs_rpir_rit_id, fs_rpir_liq_id) VALUES ('%1', '2024', '03', '%2', '9901', "
               "'%3', '%4')")
               .arg(QString::fromLatin1(dip), QString::fromLatin1(istituto), QString::fromLatin1(codice),
                    QString::fromLatin1(liq)));
  }
  void periodo(int id, const char* dip, const char* chiave, const char* valori) {
    esegui(QStringLiteral(
               "INSERT INTO tb_sti_rst_per (fs_rtpe_per_id, fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, "
               "fs_rtpe_ist_liq, fs_rtpe_strl_id, fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, "
               "fs_rtpe_liv_id, fs_rtpe_sc_id) VALUES (%1, '%2', %3, %4, 'K5', 'PGMM81200X')")
               .arg(id)
               .arg(QString::fromLatin1(dip), QString::fromLatin1(chiave), QString::fromLatin1(valori)));
  }
  void tfr(int id, const char* dip, const char* date, const char* tipo) {
    esegui(QStringLiteral(
               "INSERT INTO tb_sti_tfr_triv (fi_triv_id, fs_triv_cnl_idk, fs_triv_annok, fs_triv_mesek, "
               "fs_triv_istl_k, fs_triv_strl, fd_triv_ini, fd_triv_end, fi_triv_gg, fdc_triv_ore, "
               "fs_triv_liq, fs_triv_row_i) VALUES (%1, '%2', '2024', '03', 'PGIC81200X', '9901', %3, 10, "
               "18, %4)")
               .arg(id)
               .arg(QString::fromLatin1(dip), QString::fromLatin1(date), QString::fromLatin1(tipo)));
  }

  QStringList periodi(const Riga_Cedolino& riga) {
    const QString percorso =
        cartella(QStringLiteral("out%1").arg(++stampe)) + QStringLiteral("Stampa_DM10_INPS.txt");
    apri(output::Dispositivo_File, percorso);
    returns::Stato_Elenco elenco;
    returns::PreparaIntestazione(ambiente(), scelte, elenco);
    Vettori_Emens emens;
    Erase_Vettori(emens);
    Totali_Elenco totali;
    QList<Correzione_Ore_Inps> correzioni;
    Stato_Periodi stato;
    stato.Anno_Sel = QStringLiteral("2024");
    stato.Mese_Sel = QStringLiteral("03");
    stato.Istituto_Principale = QStringLiteral("9901");
    stato.Totali = &totali;
    stato.Emens = &emens;
    stato.Correzioni = &correzioni;
    QString r = QStringLiteral("|") + QString(70, QLatin1Char('g')) + QString(40, QLatin1Char('r')) +
                QStringLiteral("|");
    const Colonne_Inps inps{QVariant(26), QVariant(4), QVariant(78.0), QVariant(0)};
    RigaDiStampa_da_Periodi(ambiente(), scelte, elenco, riga, inps, stato, r);
    returns::Chiudi_dispositivo(ambiente(), scelte, elenco);
    QStringList righe = QString::fromLatin1(leggiFile(percorso)).split(QStringLiteral("\r\n"));
    righe << QString::number(correzioni.size()) << emens.Qualifica_Dip;
    return righe;
  }

  Letture leggi(const Riga_Cedolino& riga) {
    Letture l;
    Importi_Riga pro{};
    Leggi_Ritenute(ambiente(), letture, riga, pro, l.Cod_Liq);
    for (double v : pro) l.Importi += QString::number(v, 'g', 17) + QLatin1Char(' ');
    for (const char* codice : {"0001", "0002", "0003", "0016", "0099"}) {
      const std::optional<Riga_Ritenuta> r =
          Leggi_Riga_Ritenuta(ambiente(), riga, QString::fromLatin1(codice));
      if (!r) {
        l.Ritenute << QStringLiteral("nessuna");
        continue;
      }
      l.Ritenute << (QStringList{firma(r->Imponibile), firma(r->Per_Dip), firma(r->Per_Dat),
                                 firma(r->Rit_Dip), firma(r->Rit_Dat), firma(r->Con_Dip), firma(r->Con_Dat),
                                 firma(r->Anno_Rif), r->Mese}
                         .join(QLatin1Char(',')));
      QString liq;
      Leggi_Cod_Liq_Inps(ambiente(), riga, QString::fromLatin1(codice), liq);
      l.Ritenute << liq;
    }
    for (const bool utente : {false, true}) {
      Scelte_Periodi_Tfr s;
      s.Tipo_Lavoro = 4;
      s.Anno_Ril = QStringLiteral("2024");
      s.Mese_Ril = QStringLiteral("03");
      s.Serv_Utente = utente;
      QList<double> paghe;
      Leggi_Dettagli_TFR(ambiente(), s, l.Salta, l.Tfr, paghe, riga.Dipendente);
      l.Tfr << QString::number(l.Salta);
    }
    l.Periodi = periodi(riga);
    return l;
  }

  std::vector<Letture> leggiTutte() {
    std::vector<Letture> tutte;
    for (const Riga_Cedolino& r : righe) tutte.push_back(leggi(r));
    return tutte;
  }

  std::vector<Riga_Cedolino> righe;
  Stato_Letture letture;
  int stampe = 0;
};

TEST_F(LettureDellaCorsa, DannoLeRigheDelleLettureDirette) {
  const std::vector<Letture> dirette = leggiTutte();
  // The cases are really there: a row without withholdings, two institutes under one structure.
  EXPECT_EQ(dirette[3].Ritenute.count(QStringLiteral("nessuna")), 5);
  EXPECT_NE(dirette[1].Importi, dirette[2].Importi);
  EXPECT_EQ(dirette[0].Cod_Liq, QStringLiteral("R010"));
  EXPECT_EQ(dirette[2].Cod_Liq, QStringLiteral("R072"));
  EXPECT_EQ(dirette[4].Cod_Liq, QString());
  EXPECT_NE(dirette[4].Ritenute[2], QStringLiteral("nessuna"));
  EXPECT_EQ(dirette[3].Tfr, (QStringList{QStringLiteral("1"), QStringLiteral("1")}));

  output::Memo_Letture::Corsa corsa(ambiente());
  const std::vector<Letture> nellaCorsa = leggiTutte();
  ASSERT_EQ(nellaCorsa.size(), dirette.size());
  for (std::size_t i = 0; i < dirette.size(); ++i) EXPECT_EQ(nellaCorsa[i], dirette[i]) << "riga " << i;
  // Read twice in the run, the same again.
  for (std::size_t i = 0; i < dirette.size(); ++i) EXPECT_EQ(leggi(righe[i]), dirette[i]) << "riga " << i;
}

TEST_F(LettureDellaCorsa, LIndiceDelMeseFinisceConLaCorsa) {
  const Riga_Cedolino& senza = righe[3];
  const Letture prima = leggi(senza);
  {
    output::Memo_Letture::Corsa corsa(ambiente());
    EXPECT_EQ(leggi(senza), prima);
    // Added after the run read its month: the run answers from what it read.
    ritenuta("990003", "PGIC81200X", "0002", "700, 8.8, 24.2, 61.6, 169.4, 0, 0, '2024'");
    periodo(6, "990003", "'2024', '03', 'PGIC81200X', '9901'", "31, 18, 18, 'S'");
    tfr(6, "990003", "'2024-03-01', '2024-03-31'", "'0001', 'R'");
    EXPECT_EQ(leggi(senza), prima);
  }
  // The next run, and every read outside a run, read afresh.
  const Letture dopo = leggi(senza);
  EXPECT_NE(dopo.Importi, prima.Importi);
  EXPECT_NE(dopo.Tfr, prima.Tfr);
  EXPECT_NE(dopo.Periodi, prima.Periodi);
  output::Memo_Letture::Corsa corsa(ambiente());
  EXPECT_EQ(leggi(senza), dopo);
}

// Inside a run a payroll row of another month takes that month's withholdings, also right after a
// row of March with the same key asked for them, and the row of March then takes March's again.
TEST_F(LettureDellaCorsa, UnAltroMeseDopoLaStessaRiga) {
  Riga_Cedolino febbraio = righe[0];
  febbraio.Mese = QStringLiteral("02");
  const auto codici = [this](const Riga_Cedolino& riga) {
    QStringList l;
    for (const char* codice : {"0001", "0002"}) {
      const std::optional<Riga_Ritenuta> r =
          Leggi_Riga_Ritenuta(ambiente(), riga, QString::fromLatin1(codice));
      l << (r ? firma(r->Imponibile) + QLatin1Char(',') + firma(r->Rit_Dip) + QLatin1Char(',') + r->Mese
              : QStringLiteral("nessuna"));
    }
    return l;
  };
  const QStringList marzo = codici(righe[0]);
  const QStringList prima = codici(febbraio);
  EXPECT_EQ(prima[0], QStringLiteral("nessuna"));
  EXPECT_TRUE(prima[1].endsWith(QStringLiteral(",02"))) << prima[1].toStdString();
  EXPECT_NE(marzo, prima);
  output::Memo_Letture::Corsa corsa(ambiente());
  for (int volta = 0; volta < 2; ++volta) {
    EXPECT_EQ(codici(righe[0]), marzo);
    EXPECT_EQ(codici(febbraio), prima);
  }
  EXPECT_EQ(codici(righe[0]), marzo);
}

// The group asked by the values of its key is the group of the key they make: in a month without
// rows an empty one for any key; in a month with rows the key's rows, an empty group for a key the
// month lacks, nothing for a key spelled in another case than the month's.
TEST(GruppiDelMese, IlGruppoDeiValoriEQuelloDellaLoroChiave) {
  using Gruppi = Gruppi_Del_Mese<int>;
  const auto chiave = [](const char* dip, const char* ist) {
    return Gruppi::Chiave({QString::fromLatin1(dip), QString::fromLatin1(ist)});
  };
  Gruppi vuoto;
  const std::vector<int>* nessuna = vuoto.gruppoDi({QStringLiteral("000123"), QStringLiteral("A1")});
  ASSERT_NE(nessuna, nullptr);
  EXPECT_TRUE(nessuna->empty());
  EXPECT_EQ(nessuna, vuoto.gruppo(chiave("000123", "A1")));

  Gruppi mese;
  mese.aggiungi(chiave("000123", "A1"), 1);
  mese.aggiungi(chiave("000123", "A1"), 2);
  mese.aggiungi(chiave("000456", "b2"), 3);
  struct Caso {
    const char* dip;
    const char* ist;
    std::optional<std::vector<int>> righe;  // nothing: only the row's own query can answer
  };
  for (const Caso& c :
       {Caso{"000123", "A1", std::vector<int>{1, 2}}, Caso{"000999", "A1", std::vector<int>{}},
        Caso{"000456", "b2", std::vector<int>{3}}, Caso{"000456", "B2", std::nullopt}}) {
    SCOPED_TRACE(std::string(c.dip) + '/' + c.ist);
    const std::vector<int>* g = mese.gruppoDi({QString::fromLatin1(c.dip), QString::fromLatin1(c.ist)});
    EXPECT_EQ(g, mese.gruppo(chiave(c.dip, c.ist)));
    ASSERT_EQ(g != nullptr, c.righe.has_value());
    if (g) {
      EXPECT_EQ(*g, *c.righe);
    }
  }
}

// A month whose keys are all in capitals, and one where a key in small letters comes after them:
// a key asked in another case than the month's spelling, or spelled two ways in the month, is left to
// the row's own query; a key the month lacks in every case has no rows.
TEST(GruppiDelMese, ChiaviInMaiuscoloEPoiInMinuscolo) {
  using Gruppi = Gruppi_Del_Mese<int>;
  struct Caso {
    const char* cercata;
    std::optional<std::vector<int>> soloMaiuscole;  // nothing: only the row's own query can answer
    std::optional<std::vector<int>> conMinuscola;
  };
  Gruppi maiuscole;
  Gruppi miste;
  for (Gruppi* g : {&maiuscole, &miste}) {
    g->aggiungi(QStringLiteral("A1"), 1);
    g->aggiungi(QStringLiteral("B2"), 2);
    g->aggiungiDi({QStringLiteral("C3")}, 3);
  }
  miste.aggiungi(QStringLiteral("a1"), 4);
  miste.aggiungiDi({QStringLiteral("d4")}, 5);
  for (const Caso& c :
       {Caso{"A1", std::vector<int>{1}, std::nullopt}, Caso{"a1", std::nullopt, std::nullopt},
        Caso{"B2", std::vector<int>{2}, std::vector<int>{2}}, Caso{"b2", std::nullopt, std::nullopt},
        Caso{"C3", std::vector<int>{3}, std::vector<int>{3}},
        Caso{"d4", std::vector<int>{}, std::vector<int>{5}}, Caso{"D4", std::vector<int>{}, std::nullopt},
        Caso{"e5", std::vector<int>{}, std::vector<int>{}}}) {
    SCOPED_TRACE(c.cercata);
    const QString cercata = QString::fromLatin1(c.cercata);
    for (const auto& [g, atteso] :
         {std::pair{&maiuscole, c.soloMaiuscole}, std::pair{&miste, c.conMinuscola}}) {
      const std::vector<int>* righe = g->gruppo(cercata);
      ASSERT_EQ(righe != nullptr, atteso.has_value());
      if (righe) {
        EXPECT_EQ(*righe, *atteso);
      }
    }
  }
}

// Rows added by the values of their key land where the key those values make puts them: whatever
// the kinds of the values (a number and the text of its digits, a fraction, a Null), a key met again
// after others, a key in another case, and in a copy grown apart from the groups it was made from.
TEST(GruppiDelMese, LeRigheAggiunteDaiValoriVannoNelGruppoDellaLoroChiave) {
  using Gruppi = Gruppi_Del_Mese<int>;
  const QVariant nullo{QMetaType::fromType<QString>()};
  const std::vector<std::pair<QVariantList, int>> righe{
      {{QStringLiteral("000123"), qlonglong(7)}, 1},
      {{QStringLiteral("000123"), qlonglong(7)}, 2},
      {{QStringLiteral("000123"), QStringLiteral("7")}, 3},
      {{QStringLiteral("000123"), 7}, 4},
      {{QStringLiteral("000123"), 7.5}, 5},
      {{QStringLiteral("000123"), 7.5}, 6},
      {{QStringLiteral("000456"), nullo}, 7},
      {{QStringLiteral("000456"), QString()}, 8},
      {{QStringLiteral("000456"), QStringLiteral("")}, 9},
      {{QStringLiteral("000123"), qlonglong(7)}, 10},
      {{QStringLiteral("000789"), QStringLiteral("b2")}, 11},
      {{QStringLiteral("000789"), QStringLiteral("B2")}, 12},
      {{QStringLiteral("000789"), QStringLiteral("b2")}, 13},
  };
  Gruppi perValori;
  Gruppi perChiave;
  const auto aggiungi = [](Gruppi& g, const QVariantList& parti, int riga) {
    g.aggiungiDi({parti[0], parti[1]}, riga);
  };
  for (const auto& [parti, riga] : righe) {
    aggiungi(perValori, parti, riga);
    perChiave.aggiungi(Gruppi::Chiave({parti[0], parti[1]}), riga);
  }
  // A copy made between two rows of one key, then grown on its own.
  Gruppi copia = perValori;
  aggiungi(copia, righe.back().first, 14);
  Gruppi copiaPerChiave = perChiave;
  copiaPerChiave.aggiungi(Gruppi::Chiave({righe.back().first[0], righe.back().first[1]}), 14);

  const auto chiave = [](const char* dip, const char* altro) {
    return Gruppi::Chiave({QString::fromLatin1(dip), QString::fromLatin1(altro)});
  };
  const QStringList chiavi{chiave("000123", "7"),  chiave("000123", "7.5"), chiave("000456", ""),
                           chiave("000789", "b2"), chiave("000789", "B2"),  chiave("000999", "1")};
  const auto uguali = [](const std::vector<int>* a, const std::vector<int>* b) {
    return a == nullptr ? b == nullptr : b != nullptr && *a == *b;
  };
  for (const QString& cercata : chiavi) {
    SCOPED_TRACE(cercata.toStdString());
    EXPECT_TRUE(uguali(perValori.gruppo(cercata), perChiave.gruppo(cercata)));
    EXPECT_TRUE(uguali(copia.gruppo(cercata), copiaPerChiave.gruppo(cercata)));
  }
  ASSERT_NE(perValori.gruppo(chiavi[0]), nullptr);
  EXPECT_EQ(*perValori.gruppo(chiavi[0]), (std::vector<int>{1, 2, 3, 4, 10}));
  EXPECT_EQ(*perValori.gruppo(chiavi[2]), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(perValori.gruppo(chiavi[3]), nullptr);
}

// A copy shares its groups with the groups it was made from until one of them grows: rows added
// afterwards by the values of the key added last, on either side and in either order, stay on that
// side.
TEST(GruppiDelMese, UnaCopiaEDIlSuoOriginaleCresconoOgnunoPerSe) {
  using Gruppi = Gruppi_Del_Mese<int>;
  const QString dip = QStringLiteral("000123");
  const QString chiave = Gruppi::Chiave({dip});
  for (const bool primaLOriginale : {true, false}) {
    SCOPED_TRACE(primaLOriginale ? "prima l'originale" : "prima la copia");
    Gruppi originale;
    originale.aggiungiDi({dip}, 1);
    Gruppi copia = originale;
    if (primaLOriginale) originale.aggiungiDi({dip}, 2);
    copia.aggiungiDi({dip}, 3);
    if (!primaLOriginale) originale.aggiungiDi({dip}, 2);
    ASSERT_NE(originale.gruppo(chiave), nullptr);
    ASSERT_NE(copia.gruppo(chiave), nullptr);
    EXPECT_EQ(*originale.gruppo(chiave), (std::vector<int>{1, 2}));
    EXPECT_EQ(*copia.gruppo(chiave), (std::vector<int>{1, 3}));
  }
}

}  // namespace
