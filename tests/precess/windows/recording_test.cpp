// recorded figures
