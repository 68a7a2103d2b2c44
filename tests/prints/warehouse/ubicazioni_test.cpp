// "Verifica ubicazione": the locations found, created and written into the articles, read back
// from the database; a creation that fails leaves nothing behind.

#include "prova_magazzino.h"

#include <QSqlQuery>

namespace prova_magazzino {

class UbicazioniMagazzino : public ProvaMagazzino {
 protected:
  const QString domanda = QStringLiteral("La verifica della <UBICAZIONE ARTICOLI>");
  // Article 7 names location 99, which the institute lacks: said by the check and by its column.
  const QString rep99 = QStringLiteral("Leggi_Rep_Ubicazioni");

  // The run with the check on the institute's articles of every kind, columns id and location.
  // `messaggi`: the texts of the messages the run is expected to show, in order.
  QStringList verifica(QVMASTMA& f, const QStringList& messaggi = {}) {
    EXPECT_TRUE(f.N_I(2).click());
    f.Ver_Ubicaz.setValue(1);
    f.Campi_In_Stampa[0] = QStringLiteral("0105");
    host().answerMessage(mb::Yes, domanda);
    for (const QString& m : messaggi) host().answerMessage(mb::Ok, m);
    EXPECT_TRUE(f.CmdOk.click());
    return chiudiVideo();
  }
  QString ubicazione(int articolo) {
    return valore(QStringLiteral("SELECT fs_art_ubicaz FROM tb_mag_art WHERE fn_art_id = ?"), {articolo})
        .toString();
  }
  QVariant rep(const QString& scuola, int numero, const char* colonna = "fs_rep_desc") {
    return valore(QStringLiteral("SELECT %1 FROM tb_mag_rep WHERE fs_rep_sc = ? AND fi_rep_id = ?")
                      .arg(QLatin1String(colonna)),
                  {scuola, numero});
  }
  QVariant contatore(const QString& scuola) {
    return valore(
        QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_sc = ? AND fs_seq_id = 'tb_mag_rep'"),
        {scuola});
  }
  static QString rigaDi(const QStringList& righe, int articolo) {
    for (const QString& r : righe)
      if (r.startsWith(QString::number(articolo).rightJustified(5) + QLatin1Char('|')))
        return r.mid(6, 30).trimmed();
    return QStringLiteral("<assente>");
  }
};

TEST_F(UbicazioniMagazzino, TrovateCreateERiscritte) {
  QVMASTMA& f = apriIstituto();
  const QStringList righe = verifica(f, {rep99, rep99});
  EXPECT_TRUE(f.dstampa(1).value());
  struct Caso {
    int articolo;
    const char* testo;     // fs_art_ubicaz after the run
    const char* stampato;  // the location column
  };
  const Caso casi[] = {
      {1, "1", "Magazzino centrale"},         // an existing number: nothing written
      {2, "007", "Laboratorio informatica"},  // 007 is location 7
      {3, "1", "Magazzino centrale"},         // an existing description: its number
      {4, "13", "Scaffale 3"},                // created: counter 12 + 1
      {5, "13", "Scaffale 3"},                // the same text in the same run: the same location
      {7, "99", ""},                          // a number without a location: told, nothing created
      {8, "14", "0"},                         // "0" is a description
      {9, "   ", ""},                         // blank: not checked
      {11, "5", "Magazzino-A"},
      {12, "15", "12/B"},
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(ubicazione(c.articolo).toStdString(), c.testo) << c.articolo;
    EXPECT_EQ(rigaDi(righe, c.articolo).toStdString(), c.stampato) << c.articolo;
  }
  EXPECT_TRUE(valore(QStringLiteral("SELECT fs_art_ubicaz FROM tb_mag_art WHERE fn_art_id = 10")).isNull());
  EXPECT_EQ(rep(QStringLiteral("0001"), 13).toString(), QStringLiteral("Scaffale 3"));
  EXPECT_EQ(rep(QStringLiteral("0001"), 13, "fs_rep_tipo").toString(), QStringLiteral("4"));
  EXPECT_EQ(rep(QStringLiteral("0001"), 13, "fs_rep_luogo").toString(), QStringLiteral("Sede"));
  EXPECT_EQ(rep(QStringLiteral("0001"), 13, "fs_rep_piano").toString(), QStringLiteral("Ubicazione"));
  EXPECT_TRUE(rep(QStringLiteral("0001"), 99).isNull());
  EXPECT_EQ(contatore(QStringLiteral("0001")).toInt(), 15);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_rep WHERE fs_rep_desc = 'Scaffale 3'")).toInt(), 1);
  // The location without a row is the only message, from the loop and from its column.
  for (const QString& m : host().messageTexts())
    if (!m.startsWith(domanda)) {
      EXPECT_TRUE(m.contains(QLatin1String("Leggi_Rep_Ubicazioni"))) << m.toStdString();
    }
  // The new locations are in the list after choosing the school again.
  scegliScuola(f, QStringLiteral("0005"));
  scegliScuola(f, QStringLiteral("0001"));
  EXPECT_TRUE(voci(f.Ubicazione_Sel).contains(QStringLiteral("Scaffale 3-13")));
}

TEST_F(UbicazioniMagazzino, SenzaVerificaNienteScritto) {
  QVMASTMA& f = apriIstituto();
  EXPECT_TRUE(f.N_I(2).click());
  f.Campi_In_Stampa[0] = QStringLiteral("0105");
  host().answerMessage(mb::Ok, rep99);
  const QStringList righe = stampaVideo(f);
  EXPECT_EQ(rigaDi(righe, 4), QStringLiteral("Scaffale 3"));
  EXPECT_EQ(rigaDi(righe, 8), QStringLiteral("0"));
  EXPECT_EQ(ubicazione(4), QStringLiteral("Scaffale 3"));
  EXPECT_EQ(contatore(QStringLiteral("0001")).toInt(), 12);
}

TEST_F(UbicazioniMagazzino, NumeroOccupatoSaltatoSenzaMessaggio) {
  esegui(QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = 41 WHERE fs_seq_sc = '0001'"));
  esegui(QStringLiteral(
      "INSERT INTO tb_mag_rep (fs_rep_sc, fi_rep_id, fs_rep_desc) VALUES ('0001', 42, 'Occupata')"));
  QVMASTMA& f = apriIstituto();
  verifica(f, {rep99, rep99});
  EXPECT_EQ(ubicazione(4), QStringLiteral("43"));
  EXPECT_EQ(rep(QStringLiteral("0001"), 42).toString(), QStringLiteral("Occupata"));
  EXPECT_EQ(contatore(QStringLiteral("0001")).toInt(), 45);
}

TEST_F(UbicazioniMagazzino, GuastoDopoLInserimentoNonLasciaNulla) {
  // The article's rewrite fails after the location and the counter were written.
  QSqlQuery trigger(ambiente().connessione().database());
  ASSERT_TRUE(trigger.exec(QStringLiteral(
      "CREATE TRIGGER guasto BEFORE UPDATE OF fs_art_ubicaz ON tb_mag_art WHEN NEW.fs_art_ubicaz = '13' "
      "BEGIN SELECT RAISE(ABORT, 'disco guasto'); END")));
  QVMASTMA& f = apriIstituto();
  const QStringList righe = verifica(f, {QStringLiteral("Crea_Ubicazione"), rep99, rep99});
  EXPECT_TRUE(rep(QStringLiteral("0001"), 13).isNull());
  EXPECT_TRUE(rep(QStringLiteral("0001"), 14).isNull());
  EXPECT_EQ(contatore(QStringLiteral("0001")).toInt(), 12);
  EXPECT_EQ(ubicazione(4), QStringLiteral("Scaffale 3"));
  EXPECT_EQ(ubicazione(8), QStringLiteral("0"));
  // Found locations are still written; later articles print their text.
  EXPECT_EQ(ubicazione(3), QStringLiteral("1"));
  EXPECT_EQ(rigaDi(righe, 5), QStringLiteral("Scaffale 3"));
  int crea = 0;
  for (const QString& m : host().messageTexts()) crea += m.contains(QLatin1String("Crea_Ubicazione")) ? 1 : 0;
  EXPECT_EQ(crea, 1);
}

TEST_F(UbicazioniMagazzino, ContatoreMancanteDettoUnaVolta) {
  QVMASTMA& f = apri();  // the seat 0005 has no counter
  verifica(f, {QStringLiteral("Crea_Ubicazione")});
  EXPECT_EQ(ubicazione(15), QStringLiteral("2"));
  EXPECT_EQ(rep(QStringLiteral("0005"), 2).toString(), QStringLiteral("Armadio aula"));
  EXPECT_TRUE(contatore(QStringLiteral("0005")).isNull());
  int crea = 0;
  for (const QString& m : host().messageTexts()) crea += m.contains(QLatin1String("Crea_Ubicazione")) ? 1 : 0;
  EXPECT_EQ(crea, 1);
}

TEST_F(UbicazioniMagazzino, RifiutaSenzaIstituto) {
  QVMASTMA& f = apri();
  scegliScuola(f, QString());
  f.Ver_Ubicaz.setValue(1);
  host().answerMessage(mb::Ok, QStringLiteral("Per la verifica delle ubicazioni"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messageTexts().last(),
            QStringLiteral(
                "Per la verifica delle ubicazioni occorre scegliere l'Istituto. Impossibile proseguire"));
  EXPECT_TRUE(f.Scuola_Sel.hasFocus());
  EXPECT_EQ(contatore(QStringLiteral("0001")).toInt(), 12);
}

TEST_F(UbicazioniMagazzino, NoAllaDomandaNonParte) {
  QVMASTMA& f = apriIstituto();
  f.Ver_Ubicaz.setValue(1);
  host().answerMessage(mb::No, domanda);
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_TRUE(f.dstampa(0).value());
  EXPECT_TRUE(f.Anno_Sel.hasFocus());
  EXPECT_EQ(ubicazione(4), QStringLiteral("Scaffale 3"));
}

}  // namespace prova_magazzino
