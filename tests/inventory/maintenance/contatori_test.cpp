// The counters, the storage locations and the articles the jobs keep.

#include "inventory/maintenance/articoli.h"
#include "inventory/maintenance/ubicazioni.h"
#include "prova_manutenzione.h"

namespace {

using namespace prova_manutenzione;

using Contatori = ProvaManutenzione;

TEST_F(Contatori, RigaMancanteCreataConITestiEIlNumeroPassato) {
  struct Caso {
    QString id;
    int modo;
    long numero;
    QString descrizione;
  };
  const Caso casi[] = {{QStringLiteral("tb_mag_inv_03"), 0, 0, QStringLiteral("Inventario 03")},
                       {QStringLiteral("tb_mag_rep"), 1, 57, QStringLiteral("Articoli")},
                       {QStringLiteral("tb_mag_art"), 0, 0, QStringLiteral("Articoli")}};
  for (const Caso& c : casi) {
    long numero = c.numero;
    R_W_Contatore(db(), c.modo, Sc1, c.id, numero);
    EXPECT_EQ(numero, c.numero);
    EXPECT_EQ(righe(QStringLiteral("SELECT fs_seq_next, fs_seq_user, fs_seq_desc FROM tb_mag_seq WHERE fs_seq_sc = ? "
                                   "AND fs_seq_id = ?"),
                    {Sc1, c.id}),
              QStringList{QString::number(c.numero) + QStringLiteral("|Administrator|") + c.descrizione})
        << c.id.toStdString();
  }
}

TEST_F(Contatori, LetturaDelTestoMemorizzato) {
  struct Caso {
    QVariant memorizzato;
    long atteso;
  };
  const Caso casi[] = {{QStringLiteral(" 12"), 12}, {QStringLiteral(""), 0}, {QVariant(), 0},
                       {QStringLiteral("120"), 120}, {QStringLiteral("7abc"), 7}};
  int k = 0;
  for (const Caso& c : casi) {
    const QString id = QStringLiteral("tb_mag_inv_0%1").arg(++k);
    contatore(Sc1, id, c.memorizzato);
    long numero = -1;
    R_W_Contatore(db(), 0, Sc1, id, numero);
    EXPECT_EQ(numero, c.atteso) << c.memorizzato.toString().toStdString();
  }
  contatore(Sc1, QStringLiteral("tb_mag_art"), QStringLiteral("99999999999"));
  long numero = 0;
  EXPECT_THROW(R_W_Contatore(db(), 0, Sc1, QStringLiteral("tb_mag_art"), numero), platform::Errore);
}

TEST_F(Contatori, ScritturaEInnalzamento) {
  contatore(Sc1, QStringLiteral("tb_mag_inv_01"), 120);
  long zero = 0;
  R_W_Contatore(db(), 1, Sc1, QStringLiteral("tb_mag_inv_01"), zero);
  EXPECT_EQ(contatoreDi(Sc1, QStringLiteral("tb_mag_inv_01")).toLongLong(), 0);
  contatore(Sc1, QStringLiteral("tb_mag_rep"), 9);
  Alza_Contatore(db(), Sc1, QStringLiteral("tb_mag_rep"), 5);
  EXPECT_EQ(contatoreDi(Sc1, QStringLiteral("tb_mag_rep")).toLongLong(), 9);
  Alza_Contatore(db(), Sc1, QStringLiteral("tb_mag_rep"), 15);
  EXPECT_EQ(contatoreDi(Sc1, QStringLiteral("tb_mag_rep")).toLongLong(), 15);
}

using Ubicazioni = ProvaManutenzione;

TEST_F(Ubicazioni, TipiDaZeroATre) {
  const Scuola_Lavoro scuola{Sc1, Sc1 + QStringLiteral(" - SM - Scuola Media Dante Alighieri di Roccacannuccia - RMMM00100X")};
  ubicazione(7, Sc1, QStringLiteral("AULA 3"));
  ubicazione(1234, Sc1, QStringLiteral("PALESTRA"));
  contatore(Sc1, QStringLiteral("tb_mag_rep"), 41);
  Consegna_Ubicazione consegna;
  // Kind 1: the text of the location.
  int id = 7;
  QString descr;
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 1, scuola, id, descr, consegna));
  EXPECT_EQ(descr, QStringLiteral("007-AULA 3"));
  id = 1234;
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 1, scuola, id, descr, consegna));
  EXPECT_EQ(descr, QStringLiteral("234-PALESTRA"));
  // Read-only: a missing location stays missing.
  id = 99;
  descr = QStringLiteral("x");
  EXPECT_FALSE(Leggi_Id_Rep_Ubicazioni(db(), 1, scuola, id, descr, consegna, false));
  EXPECT_EQ(descr, QStringLiteral("x"));
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = 99"), {Sc1}).toInt(), 0);
  // Kind 0: a description the school lacks takes the counter + 1.
  id = 0;
  descr = QStringLiteral("LABORATORIO");
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 0, scuola, id, descr, consegna));
  EXPECT_EQ(id, 42);
  EXPECT_EQ(righe(QStringLiteral("SELECT fs_rep_tipo, fs_rep_desc, fs_rep_luogo, fs_rep_stanzan, fs_rep_piano, "
                                 "fs_rep_annot, fi_rep_ricti_id FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = 42"),
                  {Sc1}),
            QStringList{QStringLiteral("4|LABORATORIO|SM - Scuola Media Dante Alighieri di Roc||Ubicazione||0")});
  EXPECT_EQ(contatoreDi(Sc1, QStringLiteral("tb_mag_rep")).toLongLong(), 42);
  // Found by description.
  id = 0;
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 0, scuola, id, descr, consegna));
  EXPECT_EQ(id, 42);
  // Kind 3: the place "INVENTARIO"; a taken id (43) is passed over.
  ubicazione(43, Sc1, QStringLiteral("MAGAZZINO"));
  id = 0;
  descr = QStringLiteral("BIBLIOTECA");
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 3, scuola, id, descr, consegna));
  EXPECT_EQ(id, 44);
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_rep_luogo FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = 44"), {Sc1}),
            QStringLiteral("INVENTARIO"));
  // Kind 1 for an id the school lacks: created with that id, the counter raised only upward.
  id = 15;
  descr = QString();
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 1, scuola, id, descr, consegna));
  EXPECT_EQ(descr, QString());
  EXPECT_EQ(contatoreDi(Sc1, QStringLiteral("tb_mag_rep")).toLongLong(), 44);
  // A description read from a Null is stored as the empty text, and found again by it.
  EXPECT_EQ(
      righe(QStringLiteral("SELECT fs_rep_desc IS NULL, fs_rep_desc FROM tb_mag_rep WHERE fs_rep_sc = ? AND "
                           "fi_rep_id = 15"),
            {Sc1}),
      QStringList{QStringLiteral("0|")});
  id = 0;
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 0, scuola, id, descr, consegna));
  EXPECT_EQ(id, 15);
  id = 60;
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 1, scuola, id, descr, consegna));
  EXPECT_EQ(contatoreDi(Sc1, QStringLiteral("tb_mag_rep")).toLongLong(), 60);
  // A taken id of kind 1 is reported, not replaced.
  id = 7;
  EXPECT_THROW(Crea_Ubicazione(db(), 1, scuola, id, descr, consegna), platform::Errore);
}

TEST_F(Ubicazioni, Tipo2DallaConsegna) {
  const Scuola_Lavoro scuola{Sc1, Sc1 + QStringLiteral(" - SM - Uno")};
  const Scuola_Lavoro altra{Sc2, Sc2 + QStringLiteral(" - EE - Due")};
  ubicazione(7, Sc2, QStringLiteral("AULA 3"));
  Consegna_Ubicazione consegna;
  int id = 0;
  QString descr = QStringLiteral("AULA 3");
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 3, altra, id, descr, consegna));
  EXPECT_EQ(id, 7);
  EXPECT_EQ(consegna.elementi[0], QStringLiteral("2"));
  EXPECT_EQ(consegna.elementi[6], QStringLiteral("7"));
  // The source lacks location 5: made from what the last lookup handed over.
  id = 5;
  descr = QString();
  EXPECT_TRUE(Leggi_Id_Rep_Ubicazioni(db(), 2, scuola, id, descr, consegna));
  EXPECT_EQ(righe(QStringLiteral("SELECT fs_rep_tipo, fs_rep_desc, fs_rep_luogo, fs_rep_stanzan, fs_rep_piano, "
                                 "fi_rep_ricti_id FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = 5"),
                  {Sc1}),
            QStringList{QStringLiteral("2|AULA 3|Sede|NULL|Terra|7")});
  EXPECT_EQ(consegna.elementi[0], QString());
}

using Articoli = ProvaManutenzione;

TEST_F(Articoli, PassoDellArticolo) {
  articolo(9001, Sc1, QStringLiteral("A1"), QStringLiteral("Sedia"));
  articolo(9002, Sc1, QVariant(), QStringLiteral("Banco"));
  articolo(9003, Sc1, QStringLiteral("NULL"), QStringLiteral("Lavagna"));
  articolo(9004, Sc1, QStringLiteral("C4"), QStringLiteral("Carta"), QStringLiteral("N"));
  articolo(9005, Sc1, QStringLiteral("A5"), QStringLiteral("Armadio"));
  articolo(9020, Sc2, QStringLiteral("ZZ"), QStringLiteral("Banco"));      // any code matches "no code"
  articolo(9021, Sc2, QStringLiteral("B5"), QStringLiteral("Armadio"));    // another code: no match
  articolo(9030, Sc2, QStringLiteral("A1"), QStringLiteral("Sedia"));      // the same article
  esegui(QStringLiteral("UPDATE tb_mag_art SET fn_art_costo = 1234.5, fn_art_npg_scheda = 7 WHERE fn_art_id = 9005"));
  contatore(Sc2, QStringLiteral("tb_mag_art"), 9030);
  // Same school, missing article: the id as it is.
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc1, 9005), 9005);
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc2, 9077), 9077);
  // Found by code, description and type; without a code by description and type.
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc2, 9001), 9030);
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc2, 9002), 9020);
  // Copied under the counter + 1, the ids of other schools passed over.
  articolo(9031, QStringLiteral("SC09"), QStringLiteral("X"), QStringLiteral("Altro"));
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc2, 9005), 9032);
  EXPECT_EQ(contatoreDi(Sc2, QStringLiteral("tb_mag_art")).toLongLong(), 9032);
  EXPECT_EQ(righe(QStringLiteral("SELECT fs_art_sc, fs_art_cod, fs_art_desc, fs_art_tipo, fs_art_cat_id, fn_art_costo, "
                                 "fn_art_npg_scheda, fn_art_npg_pag FROM tb_mag_art WHERE fn_art_id = 9032")),
            QStringList{QStringLiteral("SC02|A5|Armadio|I|12|1234.5|0|NULL")});
  // "NULL" as a code is no code; another type is matched on its own type, so it is copied once.
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc2, 9003), 9033);
  EXPECT_TRUE(valore(QStringLiteral("SELECT fs_art_cod FROM tb_mag_art WHERE fn_art_id = 9033")).isNull());
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc2, 9004), 9034);
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc2, 9004), 9034);
  EXPECT_EQ(Articolo_Su_Destinazione(db(), Sc1, Sc2, 9005), 9032);
  // A school without the counter: the lowest free id, and the counter created holding it.
  const long preso = Articolo_Su_Destinazione(db(), Sc1, QStringLiteral("SC03"), 9001);
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_art_sc || fs_art_desc FROM tb_mag_art WHERE fn_art_id = ?"), {qint64(preso)}),
            QStringLiteral("SC03Sedia"));
  EXPECT_EQ(contatoreDi(QStringLiteral("SC03"), QStringLiteral("tb_mag_art")).toLongLong(), preso);
}

}  // namespace
